#include "Module/UI/Common/Texts.h"

#include <gmock/gmock.h>

#include "Module/UI/Common/Rewards.h"

namespace game {
namespace {

TEST(FillText, FillsWhatItKnowsAndShowsTheRestAsWritten) {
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

TEST(ParseRewards, DropsEmptyPiecesAndKeepsThePlaceOfAShortOne) {
    using testing::FieldsAre;
    EXPECT_THAT(ParseRewards(";1,0,200;;3,7;10,,4,1"),
                testing::ElementsAre(FieldsAre(1, 0, 200), FieldsAre(0, 0, 0), FieldsAre(10, 4, 1)));
}

}  // namespace
}  // namespace game
