/*
 * Pins down the text helpers on input that comes from outside: placeholders, byte sequences and
 * reward lists that may be malformed.
 */
#include "Module/UI/Common/Texts.h"

#include <gmock/gmock.h>

#include "Module/UI/Common/Rewards.h"

namespace game {
namespace {

TEST(FillText, FillsWhatItKnowsAndShowsTheRestAsWritten) {
    // Integers must not pass through a double, which cannot hold 9007199254740993 (2^53 + 1). 3.55
    // prints as 3.5 because its nearest double lies just below. A placeholder that is not
    // understood uses up no value, and a value that looks like one is not filled again.
    const std::pair<std::string, const char*> cases[] = {
        {FillText("Win %d of %d", {2, 5}), "Win 2 of 5"},
        {FillText("%s +%.1f%%", {"Armor", 2.55 + 1}), "Armor +3.5%"},
        {FillText("Cost %d", {30, 30}), "Cost 30"},
        {FillText("%d/%d", {9'007'199'254'740'993LL}), "9007199254740993/%d"},
        {FillText("%s%n%999999d %d %", {7}), "%s%n%999999d 7 %"},
        {FillText("%s", {"%d", 1}), "%d"},
    };
    for (const auto& [filled, expected] : cases) EXPECT_EQ(filled, expected);
}

TEST(IsUtf8, TakesWellFormedTextOnly) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", true},  // two, three and four bytes
        {"\xF4\x8F\xBF\xBF", true},                      // the last character
        {"a\xC3(", false},                               // a continuation missing
        {"\xE4\xB8", false},                             // cut short at the end
        {"\x80", false},                                 // a stray continuation
        {"\xC0\xAF", false},                             // overlong
        {"\xED\xA0\x80", false},                         // a surrogate
        {"\xF4\x90\x80\x80", false},                     // beyond U+10FFFF
        {"\xFF", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsUtf8(text), valid) << testing::PrintToString(text);
}

TEST(ParseRewards, DropsEmptyPiecesAndKeepsThePlaceOfAShortOne) {
    using testing::FieldsAre;
    // "3,7" is too short and becomes zeros, so later rewards keep their index. In "10,,4,1" the
    // empty number is skipped, which leaves 10, 4 and 1.
    EXPECT_THAT(ParseRewards(";1,0,200;;3,7;10,,4,1"),
                testing::ElementsAre(FieldsAre(1, 0, 200), FieldsAre(0, 0, 0), FieldsAre(10, 4, 1)));
}

}  // namespace
}  // namespace game
