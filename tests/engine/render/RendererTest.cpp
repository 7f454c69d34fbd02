#include "engine/render/Renderer.h"

#include <random>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Screen.h"

namespace engine {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::LooksLike;

class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&, const DrawState&)> paint) : m_paint(std::move(paint)) {}

private:
    void draw(Renderer& renderer, const DrawState& state) override { m_paint(renderer, state); }

    std::function<void(Renderer&, const DrawState&)> m_paint;
};

Ref<ColorLayer> square(Color color, float side) {
    return make<ColorLayer>(color, Size{side, side});
}

Ref<Texture> plain(Color color, int width, int height) {
    return make<Texture>(Image(width, height, color));
}

/// Blue, with a red square of 10 at the top left.
Ref<Texture> marked() {
    Image image(40, 40, kBlue);
    for (int i = 0; i < 100; ++i) image.at(i % 10, i / 10) = kRed;
    return make<Texture>(std::move(image));
}

class RendererTest : public testing::Test {
protected:
    test::Screen screen;
};

TEST_F(RendererTest, DrawsByLocalZAndAcrossTheTreeByGlobalZ) {
    Node* parent = screen.Add(square(kRed, 50));
    parent->addChild(square(kGreen, 60), -1);
    const auto front = square(kBlue, 20);
    parent->addChild(front);
    screen.Add(square(kWhite, 10));
    screen.Draw();
    EXPECT_EQ(screen.At(55, 55), kGreen);
    EXPECT_EQ(screen.At(30, 30), kRed);
    EXPECT_EQ(screen.At(15, 15), kBlue);
    EXPECT_EQ(screen.At(5, 5), kWhite);

    parent->setGlobalZ(1);
    screen.Draw();
    EXPECT_EQ(screen.At(5, 5), kBlue);
}

TEST_F(RendererTest, NestedClipsCutChildrenOnly) {
    Node* outer = screen.Add(make<Node>(), {20, 20});
    const auto inner = make<Node>();
    inner->setPosition({50, 50});
    for (Node* node : {outer, inner.get()}) {
        node->setSize({100, 100});
        node->setClipsChildren(true);
    }
    outer->addChild(inner);
    const auto content = square(kRed, 400);
    content->setPosition({-200, -200});
    inner->addChild(content);
    screen.Add(square(kBlue, 10));
    screen.Draw();
    EXPECT_EQ(screen.At(70, 70), kRed);
    EXPECT_EQ(screen.At(119, 119), kRed);
    EXPECT_EQ(screen.At(69, 100), kBlack);
    EXPECT_EQ(screen.At(100, 120), kBlack);
    EXPECT_EQ(screen.At(5, 5), kBlue);
}

TEST_F(RendererTest, OpacityReachesChildrenButALayersAlphaDoesNot) {
    Node* layer = screen.Add(square({255, 255, 255, 128}, 100));
    layer->addChild(square(kRed, 10));
    screen.Draw();
    EXPECT_THAT(screen.At(50, 50), LooksLike({128, 128, 128}));
    EXPECT_EQ(screen.At(5, 5), kRed);

    layer->setOpacity(128);
    screen.Draw();
    EXPECT_THAT(screen.At(5, 5), LooksLike({160, 32, 32}));
}

TEST_F(RendererTest, SpritesGreyAddAndNeverBleed) {
    screen.Add(make<Sprite>(marked()), {20, 20});
    screen.Add(make<Sprite>(plain(kGreen, 40, 40)), {120, 20})->setGrey(true);
    screen.Add(make<Sprite>(plain(kGreen, 8, 8)), {20, 20})->setAdditive(true);
    screen.Add(make<Sprite>(plain(kRed, 2, 2)), {100, 150})->setScale(40);
    screen.Draw();
    EXPECT_EQ(screen.At(5, 35), kRed);
    EXPECT_THAT(screen.At(120, 20), LooksLike({182, 182, 182}));
    EXPECT_EQ(screen.At(20, 20), (Color{0, 255, 255}));
    EXPECT_EQ(screen.At(60, 110), kRed);
    EXPECT_EQ(screen.At(139, 189), kRed);
}

TEST_F(RendererTest, NineSliceKeepsItsCorners) {
    screen.Add(make<Painter>([texture = marked()](Renderer& renderer, const DrawState& state) {
        renderer.drawNineSlice(state, *texture, {12, 12, 12, 12}, {{}, {200, 200}});
    }));
    screen.Draw();
    EXPECT_EQ(screen.At(9, 190), kRed);
    for (const Vec2 at : {Vec2{10, 190}, {9, 189}, {100, 100}, {199, 0}}) EXPECT_EQ(screen.At(at.x, at.y), kBlue);
}

TEST_F(RendererTest, ProgressIsASectorOrABar) {
    ProgressTimer* timer = screen.Add(make<ProgressTimer>(plain(kRed, 200, 200)), {100, 100});
    const Vec2 clockwise[] = {{120, 190}, {190, 120}, {190, 80}, {120, 10}, {80, 10}, {10, 80}, {10, 120}, {80, 190}};
    for (int eighths = 0; eighths <= 8; ++eighths) {
        timer->setPercent(12.5f * eighths);
        screen.Draw();
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(screen.At(clockwise[i].x, clockwise[i].y), i < eighths ? kRed : kBlack) << eighths << " " << i;
        }
    }
    // Around a midpoint on an edge, a sector that ends along that edge covers the whole picture.
    for (const auto& [midpoint, percent] :
         {std::pair{Vec2{0.5f, 1}, 75.f}, {Vec2{0, 0.5f}, 50.f}, {Vec2{1, 1}, 75.f}}) {
        timer->setMidpoint(midpoint);
        timer->setPercent(percent);
        screen.Draw();
        for (const Vec2 at : {Vec2{10, 10}, {10, 190}, {190, 10}, {190, 190}}) {
            EXPECT_EQ(screen.At(at.x, at.y), kRed) << midpoint.x << " " << midpoint.y << " at " << at.x << " " << at.y;
        }
    }
    timer->setKind(ProgressTimer::Kind::Bar);
    timer->setMidpoint({0, 0});
    timer->setChangeRate({1, 0});
    timer->setPercent(30);
    screen.Draw();
    EXPECT_EQ(screen.At(59, 199), kRed);
    EXPECT_EQ(screen.At(60, 0), kBlack);
}

TEST_F(RendererTest, MeshesUseTheirProgramAndCommandsRunInTheirPlace) {
    const std::string vertexSource = R"(
        attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_transform; varying vec2 v;
        void main() { gl_Position = u_transform * a_position; v = a_texCoord; })";
    const auto mesh = make<Mesh>();
    mesh->program = programs().load("tint", vertexSource, R"(
        precision mediump float; uniform sampler2D u_texture; uniform vec4 u_color; varying vec2 v;
        void main() { gl_FragColor = texture2D(u_texture, v) * u_color; })");
    mesh->texture = marked();
    mesh->vertices = {{{0, 0}, {-0.9, 0.1}}, {{100, 0}, {-0.9, 0.1}}, {{0, 100}, {-0.9, 0.1}}};
    mesh->indices = {0, 1, 2};
    mesh->uniforms["u_color"] = {0.5f, 1, 1, 1};
    Image whenCommanded;
    const auto paint = [&](Renderer& renderer, const DrawState& state) {
        renderer.drawMesh(state, *mesh);
        renderer.drawCustom(state, [&] { whenCommanded = renderer.capture(); });
    };
    screen.Add(make<Painter>(paint), {100, 100});
    screen.Add(square(kGreen, 10));
    screen.Draw();
    EXPECT_THAT(screen.At(110, 110), LooksLike({128, 0, 0}));
    EXPECT_EQ(screen.At(190, 190), kBlack);
    EXPECT_THAT(whenCommanded.at(110, 90), LooksLike({128, 0, 0}));
    EXPECT_EQ(whenCommanded.at(5, 195), kBlack);

    EXPECT_FALSE(programs().load("tint", vertexSource, "no shader")->build());
    screen.Draw();
    EXPECT_EQ(screen.At(110, 110), kBlack);
}

// A picture's clear margins are not filled, but the pixels that filtering softens at the edge of what shows still are.
TEST_F(RendererTest, LeavesOutClearMarginsButNotTheSoftenedEdge) {
    Image image(40, 40);
    for (int y = 24; y < 32; ++y) {
        for (int x = 4; x < 12; ++x) image.at(x, y) = kRed;
    }
    // A part of a sheet loses its own margins too, though the sheet shows more beyond them.
    image.at(39, 0) = {1, 1, 1, 1};
    const auto texture = make<Texture>(std::move(image));
    // The whole picture, and a part of it, each placed so that the red block covers 16 to 48 across and 32 to 64 up.
    for (const auto& [region, middle] :
         {std::pair{texture->whole(), Vec2{80, 80}}, {Region{0, 16, 24, 24}, {48, 48}}}) {
        screen.Root().removeAllChildren();
        Sprite* sprite = screen.Add(make<Sprite>(), middle);
        sprite->setTexture(texture, region);
        sprite->setScale(4);
        screen.Draw();
        EXPECT_EQ(screen.At(30, 48), kRed);
        for (const Vec2 edge : {Vec2{15, 48}, {48, 48}, {30, 31}, {30, 64}}) {
            EXPECT_THAT(screen.At(edge.x, edge.y), LooksLike({96, 0, 0})) << edge.x << ", " << edge.y;
        }
        for (const Vec2 clear : {Vec2{13, 48}, {51, 48}, {30, 28}, {30, 67}, {5, 5}}) {
            EXPECT_EQ(screen.At(clear.x, clear.y), kBlack) << clear.x << ", " << clear.y;
        }
    }

    screen.Root().removeAllChildren();
    screen.Add(make<Sprite>(plain({0, 0, 0, 0}, 30, 30)), {50, 50});
    screen.Draw();
    EXPECT_EQ(renderer().statistics().drawCalls, 0) << "a wholly clear picture was drawn";

    // Nor does a margin hold back what is drawn later over it: the second green square joins the first one's call.
    screen.Root().removeAllChildren();
    // Half clear, so that both are blended like the picture between them.
    const auto green = plain({0, 128, 0, 128}, 1100, 8);
    Image wide(1100, 40);
    for (int i = 0; i < 100; ++i) wide.at(i % 10, 15 + i / 10) = kRed;
    screen.Add(make<Sprite>(), {150, 20})->setTexture(green, {0, 0, 8, 8});
    screen.Add(make<Sprite>(make<Texture>(std::move(wide))), {550, 20});
    screen.Add(make<Sprite>(), {150, 20})->setTexture(green, {0, 0, 8, 8});
    screen.Draw();
    EXPECT_EQ(screen.At(5, 20), kRed);
    EXPECT_THAT(screen.At(150, 20), LooksLike({0, 192, 0}));
    EXPECT_EQ(renderer().statistics().drawCalls, 2);
}

// Shelves as tall as the first picture would leave the room above the short ones beside it unused, and the last of them
// would need a page of its own.
TEST_F(RendererTest, PacksShortPicturesIntoTheRoomBesideATallOne) {
    screen.Add(make<Sprite>(plain(kRed, 510, 510)), {20, 20})->setScale(0.05f);
    const Color colors[] = {kGreen, kBlue, kWhite, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (int i = 0; i < 6; ++i) {
        screen.Add(make<Sprite>(plain(colors[i], 1020, 254)), {50.f + 25 * i, 100})->setScale(0.02f);
    }
    screen.Draw();
    EXPECT_EQ(renderer().statistics().drawCalls, 1) << "the pictures took more than one page";
    EXPECT_EQ(screen.At(20, 20), kRed);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(screen.At(50.f + 25 * i, 100), colors[i]) << i;
}

// Quads share the corners of their two triangles through 16-bit indices, which reach only so many quads.
TEST_F(RendererTest, DrawsMoreQuadsThanOneDrawCallCanIndex) {
    constexpr int kQuads = 20000;
    screen.Add(make<Painter>([](Renderer& renderer, const DrawState& state) {
        for (int i = 0; i < kQuads; ++i) {
            renderer.fillRect(state, {{static_cast<float>(i % 200), static_cast<float>(i / 200)}, {1, 1}}, kGreen);
        }
    }));
    screen.Draw();
    // The last quad of the first call and the first of the second.
    for (const Vec2 at : {Vec2{0, 0}, {183, 81}, {184, 81}, {199, 99}}) EXPECT_EQ(screen.At(at.x, at.y), kGreen);
    EXPECT_EQ(screen.At(0, 100), kBlack);
    EXPECT_EQ(renderer().statistics().triangles, 2 * kQuads);
    EXPECT_EQ(renderer().statistics().drawCalls, 2);
}

class BatchingTest : public RendererTest, public testing::WithParamInterface<int> {};

// With runs of one texture, neighbours that touch are gathered into one shape before they are batched.
TEST_P(BatchingTest, AcrossTexturesKeepsThePictureAndDropsWhatIsOffScreen) {
    const int run = GetParam();
    constexpr int kSide = 8;
    const Color colors[] = {kRed, kGreen, kBlue};
    std::vector<Ref<Texture>> tooWideForTheAtlas;
    for (const Color color : colors) tooWideForTheAtlas.push_back(plain(color, 1100, kSide));
    Image expected(200, 200, kBlack);
    std::mt19937 random(1);
    for (int i = 0; i < 600; ++i) {
        const int x = random() % (200 - kSide);
        const int y = random() % (200 - kSide);
        const int kind = i / run % 3;
        Sprite* sprite = screen.Add(make<Sprite>(), {x + kSide / 2, y + kSide / 2});
        sprite->setTexture(tooWideForTheAtlas[kind], {0, 0, kSide, kSide});
        for (int p = 0; p < kSide * kSide; ++p) expected.at(x + p % kSide, y + p / kSide) = colors[kind];
    }
    screen.Add(square(kWhite, 50), {300, 0});
    screen.Draw();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) ASSERT_EQ(screen.At(x, y), expected.at(x, y)) << x << ", " << y;
    }
    EXPECT_LT(renderer().statistics().drawCalls, 40);
    EXPECT_EQ(renderer().statistics().triangles, 1200);
}

INSTANTIATE_TEST_SUITE_P(RunsOfOneTexture, BatchingTest, testing::Values(1, 4, 50));

// Each round draws a chain of one texture across the screen, each link touching the one before, whether steep or
// gentle, and then a picture of another texture in the corner below its end, which the chain does not touch. Nothing
// has to wait for anything else.
class ChainTest : public RendererTest, public testing::WithParamInterface<int> {};

TEST_P(ChainTest, HoldsBackOnlyWhatItTouches) {
    const int rise = GetParam();
    constexpr int kSide = 8;
    const auto chain = plain(kRed, 1100, kSide);
    const auto aside = plain(kGreen, 1100, kSide);
    for (int round = 0; round < 10; ++round) {
        for (int link = 0; link < 200 / kSide; ++link) {
            const Vec2 middle{static_cast<float>(link * kSide) + kSide / 2.f,
                              static_cast<float>(link * rise) + kSide / 2.f};
            screen.Add(make<Sprite>(), middle)->setTexture(chain, {0, 0, kSide, kSide});
        }
        screen.Add(make<Sprite>(), {200 - kSide / 2.f, kSide / 2.f})->setTexture(aside, {0, 0, kSide, kSide});
    }
    screen.Draw();
    EXPECT_EQ(screen.At(1, 1), kRed);
    EXPECT_EQ(screen.At(199, 1), kGreen);
    EXPECT_EQ(screen.At(100, 199), kBlack);
    EXPECT_EQ(renderer().statistics().drawCalls, 2);
}

INSTANTIATE_TEST_SUITE_P(SteepAndGentle, ChainTest, testing::Values(8, 1));

}  // namespace
}  // namespace engine
