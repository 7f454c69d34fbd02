/*
 * Tests the small widgets of the component factory, along with the floating text, on a bare scene.
 * They are driven by touches, by elapsed time or by answers from a fake web server, and are judged
 * by their callbacks, child positions and textures. Where the factory or a widget is given
 * something it cannot use, the tests expect null or a failed check.
 */
#include "Boot/CheckUpdate.h"
#include "Module/Common/FlyWord.h"
#include "Module/Interface/IComponent.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace test {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::SizeIs;

constexpr char kPicture[] = "ui/war/joyc.png";

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::director().replaceScene(m_scene);
        Frame();
    }

    engine::Ref<engine::Node> m_scene = engine::make<engine::Layer>();
};

// A lower target is reached through the full end: from 80 up to 100, then from 0 to 25, which is
// 45 percent at 10 percent per 100 ms. So 100 ms show 90, 300 ms show 10, and 450 ms are enough to
// arrive.
TEST_F(WidgetsTest, AProgressBarWrapsAroundToALowerValueAndCarriesItsRider) {
    const auto bar = g_component->CreateProgress("ui/war/energy.png", "7", "unused", "spine/ui/loading", 12);
    ASSERT_TRUE(bar);
    m_scene->addChild(bar);
    int ends = 0;
    bar->SetProgressCall([&ends](auto...) { ++ends; });
    bar->SetProgress(80, false);
    EXPECT_EQ(ends, 1);

    bar->SetProgress(25, true);
    Run(100);
    EXPECT_NEAR(bar->GetProgress(), 90, 1.5);
    Run(200);
    EXPECT_NEAR(bar->GetProgress(), 10, 1.5);
    Run(200);
    EXPECT_EQ(bar->GetProgress(), 25);
    // One call for each SetProgress; passing the full end on the way does not count as an end.
    EXPECT_EQ(ends, 2);
    // The rider sits at the bar's current end. The bar is centred on 0, so 25 percent lies a
    // quarter of its width to the left, and 12 is the height given at creation.
    EXPECT_EQ(bar->children().back()->position(), Vec2(-bar->children().front()->size().width / 4, 12));
}

TEST_F(WidgetsTest, ASwitchFlipsAtTheEndOfATouchThatBeganOnIt) {
    std::vector<bool> states;
    const auto toggle =
        g_component->CreateSwitchButton(kPicture, kPicture, true, [&states](auto, bool on) { states.push_back(on); });
    toggle->setPosition({500, 500});
    m_scene->addChild(toggle);
    // A tap elsewhere leaves the switch on. The next touch begins on the switch and flips it,
    // although the finger is lifted far away.
    TapAt({900, 500});
    engine::input().touchDown(0, {500, 500});
    engine::input().touchUp(0, {900, 500});
    EXPECT_FALSE(toggle->children().front()->isVisible());
    TapAt({500, 500});
    EXPECT_THAT(states, ElementsAre(false, true));
    EXPECT_FALSE(g_component->CreateSwitchButton(kPicture, "missing.png", true, {}));
}

TEST_F(WidgetsTest, AnIconPanelFillsItsRowsUpwards) {
    const auto panel = g_component->CreateIconPanel({100, 50}, 2, 3);
    for (int icon = 0; icon < 4; ++icon) panel->AddIcon(engine::make<engine::Node>());
    // With three icons in a row of cells 100 by 50, the fourth starts the second row at x 0, one
    // cell height up.
    EXPECT_EQ(panel->children().back()->position(), Vec2(0, 50));

    // The reference is needed because the icon is removed and then passed once more.
    const engine::Ref<engine::Node> first = panel->children().front();
    panel->AddIcon(first);
    panel->RemoveIcon(first);
    panel->RemoveIcon(first);
    // Adding an icon twice and removing it twice each fail one check. The others close the gap, so
    // the last of three stands at (200, 0).
    EXPECT_THAT(m_checks.Take(), SizeIs(2));
    EXPECT_EQ(panel->children().back()->position(), Vec2(200, 0));
}

TEST_F(WidgetsTest, ANetSpriteAsksUntilItHasItsPictureAndThenUsesTheCaches) {
    FakeWebApi web(*this);
    web.AnswerRaw("/head.png", ReadFile(BuildDir() / "res" / kPicture));
    // The first two requests fail, so the picture arrives with the third.
    web.Fail("/head.png", 2);
    const std::string url = game::http::GetUrl("/head.png").c_str();

    const auto downloaded = g_component->CreateNetSprite(url);
    // Set before the picture is there, and it must survive the picture's own size.
    downloaded->SetSize({72, 36});
    ASSERT_TRUE(RunUntil([&] { return downloaded->texture() != nullptr; }));
    EXPECT_EQ(downloaded->bounds().size, engine::Size(72, 36));
    EXPECT_EQ(g_component->CreateNetSprite(url)->texture(), downloaded->texture());

    // Without textures in memory the next sprite has to use the stored copy. The count of three
    // requests, two failed and one answered, shows that it did not ask again.
    engine::textures().clear();
    const auto stored = g_component->CreateNetSprite(url);
    ASSERT_TRUE(RunUntil([&] { return stored->texture() != nullptr; }));
    EXPECT_THAT(web.Posts("/head.png"), SizeIs(3));
}

TEST_F(WidgetsTest, ANetSpriteThatNobodyHoldsLivesUntilItsAnswer) {
    FakeWebApi web(*this);
    web.AnswerRaw("/empty.png", "");
    web.AnswerRaw("/broken.png", "no picture");
    // Lets nodes left over from the start go away before they are counted.
    Run(100);
    const int nodes = engine::Node::liveCount();
    for (const char* path : {"/empty.png", "/broken.png"}) {
        g_component->CreateNetSprite(game::http::GetUrl(path).c_str());
    }
    // Frees what nobody holds. Both sprites survive it, so the pending requests keep them, and an
    // unusable answer has to let them go too.
    engine::RefCounted::collect();
    EXPECT_EQ(engine::Node::liveCount(), nodes + 2);
    EXPECT_TRUE(RunUntil([&] { return engine::Node::liveCount() == nodes; }));
}

TEST_F(WidgetsTest, AFloatingTextRisesAndIsGone) {
    const auto word = game::FlyWord::create("12", 48, {100, 200}, engine::kWhite);
    m_scene->addChild(word);
    Run(400);
    EXPECT_TRUE(Shows("12"));
    // By 520 ms the text has risen by 70 and left its parent; the reference in the test keeps it
    // readable.
    Run(120);
    EXPECT_NEAR(word->position().distanceTo({100, 270}), 0, 0.01);
    EXPECT_FALSE(word->parent());
}

}  // namespace
}  // namespace test
