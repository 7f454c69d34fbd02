/*
 * Measures labels and reads back drawn pixels to pin down wrapping, shrinking, caret places, font
 * fallback and outlines. The fixture puts the build's resource folder on the search path before a
 * test body makes its first label. Where exact sizes matter, they come from another label's
 * measurements, not from fixed numbers.
 */
#include "engine/scene/Label.h"

#include "engine/io/Files.h"
#include "tests/engine/Screen.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

class LabelTest : public testing::Test {
protected:
    LabelTest() { files().appendSearchPath((test::BuildDir() / "res").string()); }
};

// Copies the frame, so a later draw cannot change it; the range relies on pixel rows lying one
// after another without padding.
std::vector<Color> pixelsOf(const test::Screen& screen) {
    const Image& image = screen.Pixels();
    return {&image.at(0, 0), &image.at(0, 0) + image.width() * image.height()};
}

TEST_F(LabelTest, WrapsBetweenWordsAndInsideOnlyTooLongOnes) {
    const float width = make<Label>("tank tank")->size().width;
    const std::pair<const char*, int> cases[] = {{"", 1},         {"tank tank", 1},    {"tank tank tank", 2},
                                                 {"a\n\nb\n", 4}, {"tanktanktank", 2}, {"更新更新更新", 2}};
    for (const auto& [text, lines] : cases) {
        const auto label = make<Label>(text);
        label->setBox({width, 0});
        EXPECT_EQ(label->lineCount(), lines) << text;
        EXPECT_EQ(label->size(), Size(width, lines * label->lineHeight())) << text;
    }
}

TEST_F(LabelTest, ShrinksIntoItsBox) {
    const auto label = make<Label>("A rather long name", 40);
    label->setWrapping(false);
    label->setShrinksToFit(true);
    label->setBox({200, 50});
    EXPECT_THAT(label->textSize().width, testing::AllOf(testing::Gt(180), testing::Le(200)));
}

TEST_F(LabelTest, CaretsStandBetweenCharactersEvenInBrokenText) {
    const auto label = make<Label>("a更\xFF\nb\xE6\x9B");
    label->setAlignment(HAlign::Right);
    // Offsets count bytes: 更 fills 1 to 3, so 4 follows 1, but the stray 0xFF and both bytes of
    // the unfinished character stand alone.
    for (const std::size_t offset : {0, 1, 4, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(label->caretAt(label->caretPosition(offset) + Vec2{1, 5}), offset);
    }
    // An offset past the end is taken as the end: the right edge of the bottom line.
    EXPECT_NEAR(label->caretPosition(99).x, label->size().width, 0.01);
    EXPECT_NEAR(label->caretPosition(99).y, 0, 0.01);
}

TEST_F(LabelTest, TheDefaultFontStandsInForABadOne) {
    const test::TempDir folder;
    const Size expected = make<Label>("Will")->size();
    EXPECT_EQ(make<Label>("Will", 24, folder.Write("broken.ttf", "no font"))->size(), expected);
    EXPECT_EQ(make<Label>("Will", 24, "missing.ttf")->size(), expected);
}

TEST_F(LabelTest, DrawsFillOverOutlineAndStaysSharpAnywhereInASmallerWindow) {
    test::Screen screen(300, 150, 2.f / 3);
    Label* label = screen.Add(make<Label>("I", 72), {150, 75});
    label->setColor(test::kRed);
    label->setOutline(test::kBlue, 6);
    screen.Draw();
    EXPECT_EQ(screen.At(150, 75), test::kRed);
    EXPECT_EQ(screen.At(158, 75), test::kBlue);
    EXPECT_EQ(screen.At(170, 75), kBlack);

    const auto solidPixels = std::ranges::count(pixelsOf(screen), test::kRed);
    // A fractional position must not blend the glyph's edges, which would change the number of
    // purely red pixels.
    label->setPosition({100.7, 70.4});
    screen.Draw();
    EXPECT_EQ(std::ranges::count(pixelsOf(screen), test::kRed), solidPixels);
}

TEST_F(LabelTest, MissingCharactersComeFromTheFallbackFont) {
    test::Screen screen;
    Label* label = screen.Add(make<Label>("更", 72), {100, 100});
    screen.Draw();
    const auto first = pixelsOf(screen);
    label->setText("新");
    screen.Draw();
    EXPECT_TRUE(pixelsOf(screen) != first);  // without the fallback both would be the same box
}

}  // namespace
}  // namespace engine
