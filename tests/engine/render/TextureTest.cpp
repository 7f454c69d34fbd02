#include <malloc.h>

#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/Screen.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

/// A grey JPEG of `width` by 1, of which one block is coded. `fill` comes before its frame header's marker.
std::string GreyJpeg(int width, std::string_view fill = {}) {
    const auto segment = [](char code, std::string_view body) {
        return std::string{'\xFF', code, '\0', static_cast<char>(body.size() + 2)}.append(body);
    };
    const std::string sides{'\0', '\1', static_cast<char>(width >> 8), static_cast<char>(width)};
    const std::string table = std::string("\1").append(16, '\0');
    return std::string("\xFF\xD8") + segment('\xDB', std::string(1, '\0').append(64, '\1')) + std::string(fill) +
           segment('\xC0', "\x08" + sides + std::string("\1\1\x11\0", 4)) + segment('\xC4', '\0' + table) +
           segment('\xC4', '\x10' + table) + segment('\xDA', std::string("\1\1\0\0\x3F\0", 6)) + "\x3F\xFF\xD9";
}

/// A PNG of three bytes a pixel, as a picture without alpha is stored, its rows in one stored block of the compressed
/// stream.
std::string RgbPng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto crc = [](std::string_view bytes) {
        std::uint32_t value = 0xFFFFFFFF;
        for (const char byte : bytes) {
            value ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) value = value >> 1 ^ (value & 1 ? 0xEDB88320 : 0);
        }
        return ~value;
    };
    const auto chunk = [&](std::string_view type, const std::string& body) {
        const std::string typed = std::string(type) + body;
        return bigEndian(static_cast<std::uint32_t>(body.size())) + typed + bigEndian(crc(typed));
    };
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        rows.append(reinterpret_cast<const char*>(rgb.data()) + 3 * width * y, 3 * width);
    }
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    const auto size = static_cast<std::uint16_t>(rows.size());
    const std::string stored = std::string("\x78\x01\x01", 3) + static_cast<char>(size) + static_cast<char>(size >> 8) +
                               static_cast<char>(~size) + static_cast<char>(~size >> 8) + rows +
                               bigEndian(high << 16 | low);
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x02\0\0\0", 5)) +
           chunk("IDAT", stored) + chunk("IEND", "");
}

class TextureTest : public testing::Test {
protected:
    ~TextureTest() override { setLogSink({}); }

    std::string write(const std::string& name, const Image& image) {
        std::string path = folder.Path() / name;
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    test::TempDir folder;
};

TEST_F(TextureTest, MultipliesEveryPixelByItsAlpha) {
    // Not a whole number of the blocks that are multiplied at once, so that the last pixels are taken one by one. The
    // file holds each part divided by alpha, as `savePng` writes it.
    constexpr int kWidth = 261;
    Image source(kWidth, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto alpha = static_cast<std::uint8_t>((x + y * 7) % 256);
            source.at(x, y) = {std::min(static_cast<std::uint8_t>(x), alpha), static_cast<std::uint8_t>(alpha / 2),
                               alpha, alpha};
        }
    }
    const auto decoded = Image::load(write("alphas.png", source));
    ASSERT_TRUE(decoded);
    const Image copy = *decoded;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int alpha = source.at(x, y).a;
            const auto stored = [alpha](int part) { return alpha == 0 ? part : std::min(255, part * 255 / alpha); };
            const auto expected = [&](int part) {
                return static_cast<std::uint8_t>((stored(part) * alpha + 127) / 255);
            };
            const Color pixel = source.at(x, y);
            ASSERT_EQ(copy.at(x, y), (Color{expected(pixel.r), expected(pixel.g), expected(pixel.b), pixel.a}))
                << x << "," << y;
        }
    }
}

TEST_F(TextureTest, APictureWithoutAlphaIsOpaqueAndKeepsItsColours) {
    const auto decoded =
        Image::decode(RgbPng(3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 0, 0, 0, 255, 255, 255}), "rgb.png");
    ASSERT_TRUE(decoded);
    const std::vector<Color> expected{{255, 0, 0, 255},  {0, 255, 0, 255}, {0, 0, 255, 255},
                                      {10, 20, 30, 255}, {0, 0, 0, 255},   {255, 255, 255, 255}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(decoded->at(i % 3, i / 3), expected[i]) << i;
}

TEST_F(TextureTest, LoadsOnceAndInTheBackgroundWithoutAWindow) {
    const Color halfRed{128, 0, 0, 128};
    const std::string file = write("a.png", Image(3, 2, halfRed));
    EXPECT_EQ(Image::load(file)->at(2, 1), halfRed);

    std::vector<Texture*> loaded;
    for (const std::string& name : {file, file + ".missing", file}) {
        textures().loadAsync(name, [&](Texture* texture) { loaded.push_back(texture); });
    }
    EXPECT_TRUE(loaded.empty());
    for (; PendingWork::count() > 0; std::this_thread::yield()) runPostedTasks();
    Texture* const texture = textures().load(file);
    EXPECT_THAT(loaded, testing::ElementsAre(texture, nullptr, texture));
    EXPECT_EQ(texture->size(), Size(3, 2));
}

TEST_F(TextureTest, ABrokenPictureGivesOneLineThatNamesIt) {
    const std::string good = test::ReadFile(write("good.png", Image(64, 64, test::kRed)));
    const std::string huge = std::string(good).replace(16, 1, "\x7F");
    // A chunk after the header that claims more bytes than there are once kept the decoder reading for ever.
    const std::string overlong = std::string(good).insert(33, std::string("\0\0\x10\0bKGD", 8));
    const std::string oddDepth = std::string(good).replace(24, 1, "\x03");
    // The longer side alone once passed the header's check, and gave a texture that no decoder could fill.
    const std::string noWidth = std::string(good).replace(16, 4, std::string(4, '\0'));
    for (const std::string& bytes :
         std::vector<std::string>{"", "text", good.substr(0, 60), huge, overlong, oddDepth, noWidth, "\xFF\xD8\xFF"}) {
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
        EXPECT_EQ(Sprite::load(folder.Write("bad.png", bytes)), nullptr);
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("bad.png")));
    }
}

TEST_F(TextureTest, ThePictureIsMeasuredWhereItsDecoderReadsItsSize) {
    const std::string wide = test::ReadFile(write("wide.png", Image(Image::kMaxSide + 1, 1)));
    // The decoder passes over a chunk of another kind before the header, and over any 0xFF before a marker's code.
    const std::string smallFirst("\0\0\0\x0DzzZz\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0", 25);
    const std::pair<std::string, const char*> cases[] = {
        {std::string(wide).insert(8, smallFirst), "no size"},
        {GreyJpeg(Image::kMaxSide + 1, "\xFF"), "too large"},
    };
    for (const auto& [bytes, fault] : cases) {
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
        EXPECT_EQ(Image::decode(bytes, "sized.jpg"), std::nullopt) << fault;
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(fault)));
    }
    EXPECT_EQ(Image::decode(GreyJpeg(8, "\xFF"), "filled.jpg").value_or(Image()).width(), 8);
}

TEST_F(TextureTest, APictureBrokenInItsRowsKeepsItsSizeAndDrawsAsNothing) {
    // Only decoding finds such a fault, and that happens after the texture has been handed out.
    std::string bytes = test::ReadFile(write("rows.png", Image(64, 64, test::kRed)));
    bytes[bytes.find("IDAT") + 6] ^= 0x55;
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    test::Screen screen;
    const auto broken = Sprite::load(folder.Write("rows.png", bytes));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->texture()->size(), Size(64, 64));
    const auto good = Sprite::load(write("good.png", Image(64, 64, test::kGreen)));
    screen.Add(good, {100, 100});
    screen.Add(broken, {100, 100});
    screen.Draw();
    EXPECT_EQ(screen.At(100, 100), test::kGreen);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("rows.png")));
}

TEST_F(TextureTest, APictureReadAgainShowsWhatItsFileNowHolds) {
    // Once drawn, a picture keeps the box of what shows, but not its pixels. Its file changes before they are read
    // again: the frame that read them used to keep to the old box, the left quarter. One picture goes onto the atlas,
    // the other into a texture of its own; each is centred on the screen and seen where its right half begins.
    for (const int width : {40, 1100}) {
        SCOPED_TRACE(width);
        Image image(width, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < width / 4; ++x) image.at(x, y) = test::kGreen;
        }
        const std::string file = write("changing" + std::to_string(width) + ".png", image);
        test::Screen screen;
        screen.Add(Sprite::load(file), {100, 100});
        screen.Draw();

        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < width; ++x) image.at(x, y) = x < width / 2 ? Color{0, 0, 0, 0} : test::kBlue;
        }
        write("changing" + std::to_string(width) + ".png", image);
        textureStore().releaseAll();
        screen.Draw();
        EXPECT_EQ(screen.At(110, 100), test::kBlue);
    }
}

TEST_F(TextureTest, ASavedPictureReplacesItsFileWhole) {
    const std::string path = write("shot.png", Image(2, 2, test::kRed));
    const std::string before = test::ReadFile(path);
    std::filesystem::create_hard_link(path, folder.Path() / "before.png");
    write("shot.png", Image(3, 1, test::kGreen));
    EXPECT_EQ(test::ReadFile(folder.Path() / "before.png"), before) << "the old picture was written over in place";
    EXPECT_EQ(Image::load(path)->at(2, 0), test::kGreen);

    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    EXPECT_FALSE(Image(1, 1).savePng(folder.Path()));
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(folder.Path().string())));
}

TEST_F(TextureTest, KnowsWhichRegionsAreOpaque) {
    Image image(33, 20, kWhite);
    image.at(32, 19).a = 254;
    const auto texture = make<Texture>(image);
    EXPECT_TRUE(texture->survey().isOpaque({0, 0, 32, 20}));
    EXPECT_TRUE(texture->survey().isOpaque({8, 0, 25, 16}));
    EXPECT_FALSE(texture->survey().isOpaque({30, 18, 3, 2}));
}

TEST_F(TextureTest, KnowsWhereAnythingShows) {
    Image image(40, 30);
    image.at(9, 29) = {1, 1, 1, 1};
    image.at(17, 5) = kWhite;
    const auto texture = make<Texture>(image);
    // One pixel more on each side than the two pixels that show, within the region; the last row of blocks is short.
    const std::pair<Region, Region> cases[] = {
        {{0, 0, 40, 30}, {8, 4, 11, 26}},
        {{10, 0, 30, 30}, {10, 4, 9, 26}},
        {{20, 0, 20, 30}, {20, 0, 0, 0}},
        {{30, 20, 20, 20}, {30, 20, 20, 20}},
    };
    for (const auto& [region, shown] : cases) {
        EXPECT_EQ(texture->survey().shownPart(region), shown)
            << region.x << ", " << region.y << " " << region.width << " by " << region.height;
    }
    EXPECT_EQ(make<Texture>(Image(40, 30))->survey().shownPart({0, 0, 40, 30}), (Region{0, 0, 0, 0}));

    // A part of a sheet, whose own margins are found to the block, with the pixel beyond each.
    Image sheet(64, 64);
    for (const int at : {2, 44, 45, 46, 47, 60}) sheet.at(at, at) = kWhite;
    const auto sheetTexture = make<Texture>(std::move(sheet));
    EXPECT_EQ(sheetTexture->survey().shownPart({32, 32, 24, 24}), (Region{39, 39, 10, 10}));
    EXPECT_EQ(sheetTexture->survey().shownPart({8, 8, 24, 24}), (Region{8, 8, 0, 0}));

    // A picture from a file is surveyed by the thread that decodes it, and the texture has that once it is drawn.
    test::Screen screen;
    const auto loaded = Sprite::load(write("two.png", image));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->texture()->survey().shownPart({0, 0, 40, 30}), (Region{0, 0, 40, 30}));
    screen.Add(loaded, {50, 50});
    screen.Draw();
    EXPECT_EQ(loaded->texture()->survey().shownPart({0, 0, 40, 30}), (Region{8, 4, 11, 26}));
}

TEST_F(TextureTest, PicturesLeaveMemoryWhenIdleAndComeBackWhenDrawn) {
    test::Screen screen;
    const auto large = Sprite::load(write("large.png", Image(1100, 100, test::kRed)));
    const auto small = Sprite::load(write("small.png", Image(20, 20, test::kGreen)));
    screen.Add(large);
    screen.Add(small);
    screen.Draw();
    screen.Root().removeAllChildren();

    // More than the atlas and the room for idle pictures hold. A wholly clear picture would never be drawn.
    Sprite* other = screen.Add(make<Sprite>());
    std::vector<Ref<Texture>> others;
    for (int i = 0; i < 36; ++i) {
        const int side = i % 9 == 8 ? 2000 : 512;
        other->setTexture(others.emplace_back(make<Texture>(Image(side, side, test::kBlue))));
        screen.Draw();
    }
    screen.Draw();
    EXPECT_EQ(TextureStore::reclaimableBytes(*large->texture()), 0u);

    screen.Add(large);
    screen.Add(small);
    screen.Draw();
    EXPECT_EQ(screen.At(30, 30), test::kRed);
    EXPECT_EQ(screen.At(5, 5), test::kGreen);
}

TEST_F(TextureTest, PicturesThatEarlierScenesLeftUndrawnKeepTheRoomThatTheDrawnOnesLeaveAndNoneBesideAMap) {
    test::Screen screen;
    // Each takes a quarter of the room for all pictures, and all are decoded, as their scenes enter, while no frame is
    // drawn.
    const Image picture(512, static_cast<int>(TextureStore::kPicturesKept / sizeof(Color) / 4 / 512), test::kRed);
    const std::string file = write("picture.png", picture);
    const auto load = [&](const std::string& name) {
        std::filesystem::copy_file(file, folder.Path() / name);
        return Ref<Texture>(textures().load(folder.Path() / name));
    };
    const auto enterSceneShowing = [](const std::vector<Ref<Node>>& shown) {
        const Ref<Layer> scene = make<Layer>();
        for (Node* node : shown) scene->addChild(node);
        director().replaceScene(scene);
        director().step();
    };
    const auto sprites = [](const std::vector<Ref<Texture>>& shown) {
        std::vector<Ref<Node>> nodes;
        for (Texture* texture : shown) nodes.push_back(make<Sprite>(texture));
        return nodes;
    };
    const auto kept = [](const std::vector<Ref<Texture>>& pictures) {
        std::size_t bytes = 0;
        for (const Texture* texture : pictures) bytes += TextureStore::reclaimableBytes(*texture);
        return bytes;
    };
    constexpr int kEarlyPictures = 5;
    std::vector<Ref<Texture>> early;
    for (int i = 0; i < kEarlyPictures; ++i) early.push_back(load("early" + std::to_string(i) + ".png"));
    enterSceneShowing(sprites(early));
    const Ref<Texture> late = load("late.png");
    enterSceneShowing(sprites({late}));
    enterSceneShowing({});
    EXPECT_LE(kept(early) + kept({late}), TextureStore::kPicturesKept);
    EXPECT_GT(kept(early), 0u) << "the screens before keep their pictures while there is room";
    EXPECT_EQ(TextureStore::reclaimableBytes(*late), sizeof(Color) * picture.width() * picture.height())
        << "the scene just left decoded it";

    write("tiles.png", Image(12, 12, test::kGreen));
    const std::string mapFile = folder.Path() / "map.tmx";
    ASSERT_TRUE(writeFile(mapFile, R"(<map orientation="orthogonal" width="1" height="1" tilewidth="12" tileheight="12">
        <tileset firstgid="1" tilewidth="12" tileheight="12" columns="1" tilecount="1"><image source="tiles.png"/>
        </tileset><layer name="ground"><data encoding="csv">1</data></layer></map>)"));
    const Ref<TileMap> map = TileMap::load(mapFile);
    ASSERT_NE(map, nullptr);
    enterSceneShowing({map});
    EXPECT_LE(kept(early) + kept({late}), TextureStore::kIdleBytesKept) << "a map's scene keeps only its own";
    enterSceneShowing({});

    screen.Add(make<Sprite>())->setTexture(early.front());
    screen.Draw();
    EXPECT_EQ(screen.At(10, 10), test::kRed);
}

TEST_F(TextureTest, APictureIsDecodedOnceItIsAboutToBeDrawnAndIsThereWhenFirstDrawn) {
    test::Screen screen;
    const Image picture(64, 64, test::kGreen);
    const std::size_t bytes = sizeof(Color) * picture.width() * picture.height();
    const Ref<Texture> kept = textures().load(write("kept.png", picture));
    const Ref<Sprite> later = make<Sprite>(kept.get());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(TextureStore::reclaimableBytes(*kept), 0u) << "a picture off the stage takes no room";

    // Entering the running scene hands it to a worker, and the frame waits for what the worker has not finished.
    screen.Add(later, {32, 32});
    EXPECT_EQ(TextureStore::reclaimableBytes(*kept), bytes);
    screen.Draw();
    EXPECT_EQ(screen.At(32, 32), test::kGreen);

    // So does a picture given to a node that is already on the stage.
    const Ref<Texture> given = textures().load(write("given.png", Image(64, 64, test::kBlue)));
    later->setTexture(given);
    EXPECT_EQ(TextureStore::reclaimableBytes(*given), bytes);
    screen.Draw();
    EXPECT_EQ(screen.At(32, 32), test::kBlue);
}

TEST_F(TextureTest, APictureLetGoOfWhileItsFrameIsStillBeingDrawnGivesItsMemoryBack) {
    test::Screen screen;
    Sprite* const sprite = screen.Add(make<Sprite>());
    const auto heapInUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const std::size_t before = heapInUse();

    // Each one lies alone in the driver and goes as the next frame is drawn, while the driver may still draw this one.
    constexpr int kSide = 1500;
    constexpr int kPictures = 12;
    for (int i = 0; i < kPictures; ++i) {
        sprite->setTexture(make<Texture>(Image(kSide, kSide, test::kRed)));
        director().draw();
        RefCounted::collect();
    }
    sprite->setTexture(nullptr);
    RefCounted::collect();
    screen.Draw();
    const std::size_t picture = sizeof(Color) * kSide * kSide;
    EXPECT_LT(heapInUse(), before + 2 * picture);
}

TEST_F(TextureTest, PicturesDecodedAsTheProgramLaunchesShowWhatTheirFilesHoldWhenLoaded) {
    // The last run's first screens showed three pictures, too tall for the atlas. After they are under way, one file
    // changes, and another is broken in its rows, before the screens load them: while they are still being decoded,
    // and once they are in the driver.
    const std::string writable = files().writableDirectory();
    files().setWritableDirectory(folder.Path().string());
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    test::Screen screen;
    screen.Draw();
    for (const bool inTheDriver : {false, true}) {
        SCOPED_TRACE(inTheDriver ? "in the driver" : "being decoded");
        lines.clear();
        screen.Root().removeAllChildren();
        const std::string prefix = inTheDriver ? "given-" : "";
        const Image green(40, 1100, test::kGreen);
        const std::string same = write(prefix + "same.png", green);
        const std::string changed = write(prefix + "changed.png", green);
        const std::string broken = write(prefix + "broken.png", green);
        textures().keepEarlyPictures({same, changed, broken});
        EXPECT_EQ(test::ReadFile(folder.Path() / "early-pictures"), same + "\n" + changed + "\n" + broken + "\n");
        textures().decodeEarlyPictures();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (inTheDriver) textures().uploadEarlyPictures();

        write(prefix + "changed.png", Image(40, 1100, test::kBlue));
        std::string rows = test::ReadFile(broken);
        rows[rows.find("IDAT") + 6] ^= 0x55;
        folder.Write(prefix + "broken.png", rows);
        screen.Add(make<Sprite>(make<Texture>(Image(40, 40, test::kRed)).get()), {170, 100});
        for (const auto& [file, x] : {std::pair{same, 30.f}, {changed, 100.f}, {broken, 170.f}}) {
            const auto sprite = Sprite::load(file);
            ASSERT_NE(sprite, nullptr) << file;
            screen.Add(sprite, {x, 100});
        }
        screen.Draw();
        EXPECT_EQ(screen.At(30, 100), test::kGreen);
        EXPECT_EQ(screen.At(100, 100), test::kBlue);
        EXPECT_EQ(screen.At(170, 100), test::kRed) << "a broken picture draws as nothing";
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("broken.png")));
    }

    textures().keepEarlyPictures({});
    files().setWritableDirectory(writable);
}

}  // namespace
}  // namespace engine
