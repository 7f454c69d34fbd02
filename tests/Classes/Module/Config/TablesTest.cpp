/*
 * Loads the game's XML tables from a temporary copy of the shipped ones and checks what faulty,
 * odd or missing values turn into. A test first overwrites or deletes single files and then calls
 * Load, which builds a fresh Tables from the folder, so an edit shows only in loads made after it.
 * Complaints of the loader collect in m_checks as text; Take hands them over and leaves none
 * behind for the next step. The last test works on a Tips object instead, which keeps its state
 * from one draw to the next.
 */
#include "Module/Config/Tables.h"

#include <gmock/gmock.h>

#include <set>

#include "Module/Config/Tips.h"
#include "tests/Classes/support/FailedChecks.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace game::config {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

/// A copy of the shipped tables, to be spoiled.
class TableLoading : public testing::Test {
protected:
    void SetUp() override { std::filesystem::copy(test::BuildDir() / "res/config", m_folder.Path() / "config"); }

    std::string PathOf(const std::string& table) const { return m_assets + "config/" + table + ".xml"; }
    void Write(const std::string& table, std::string_view text) { m_folder.Write("config/" + table + ".xml", text); }

    /// Replaces the table by copies of its first shipped record, each with some attributes changed.
    void WriteVariations(const std::string& table, const std::vector<std::map<std::string, std::string>>& records) {
        const std::string shipped = test::ReadFile(PathOf(table));
        // The space behind the name keeps a search for tank from stopping at a longer element name
        // such as tanks. The record has to be a self-closing element, since the cut runs to the
        // next slash and bracket and takes both along.
        const size_t start = shipped.find("<" + table + " ");
        const std::string first = shipped.substr(start, shipped.find("/>", start) + 2 - start);
        // The odd root name and the foreign first element belong to the test: the loader has to
        // find records by their own name and pass over the rest.
        std::string text = "<anything><stranger/>";
        for (const auto& changes : records) {
            std::string record = first;
            for (const auto& [name, value] : changes) {
                // The leading space keeps a search for id from stopping inside tank_id. The 3
                // steps over that space, the equals sign and the opening quote. The attribute must
                // be in the record already, as nothing here adds one.
                const size_t at = record.find(" " + name + "=\"") + name.size() + 3;
                record.replace(at, record.find('"', at) - at, value);
            }
            text += record;
        }
        Write(table, text + "</anything>");
    }

    Tables Load(const char* layoutRoot = "normal/") { return LoadTables(m_assets, layoutRoot); }

    test::FailedChecks m_checks;
    test::TempDir m_folder;
    // Appending an empty component leaves a slash at the end, which PathOf relies on. This has to
    // stay below m_folder, because members are initialised in the order of their declaration.
    const std::string m_assets = m_folder.Path() / "";
};

TEST_F(TableLoading, ABrokenTableStaysEmptyAndTheOthersLoad) {
    const std::string whole = test::ReadFile(PathOf("buff"));
    // The last text is cut at the final closing tag, so the records before it are whole, and still
    // none of them may be kept.
    for (const std::string& text : {std::string(), std::string("not XML"), std::string("<!-- no root -->"),
                                    whole.substr(0, whole.size() / 2), whole.substr(0, whole.rfind("</"))}) {
        Write("buff", text);
        const Tables tables = Load();
        EXPECT_THAT(tables.buffs, IsEmpty());
        EXPECT_FALSE(tables.roles.empty() || tables.headBoards.empty());
        EXPECT_THAT(m_checks.Take(), ElementsAre("load buff config " + PathOf("buff") + " error"));
    }
    // A root without records is a valid, empty table and so raises no failed check, unlike the
    // broken texts above.
    Write("buff", "<table/>");
    EXPECT_THAT(Load().buffs, IsEmpty());
    EXPECT_THAT(m_checks.Take(), IsEmpty());
}

TEST_F(TableLoading, TanksLearnTheirBulletSpeedUnlessTheBulletsAreMissing) {
    // Tank 1 attacks with skill 7, whose first launcher, 5, fires bullet 3, so it gets that
    // bullet's speed of 800. Launcher 6 is not in the table and does no harm. Skill 8 has -1 for
    // its launchers, which leaves tank 2 at -1. Fractions are cut towards zero: -3.7 becomes -3,
    // not -4.
    WriteVariations("tank", {{{"tank_id", "1"}, {"attack", "7"}, {"speed", "12.9"}},
                             {{"tank_id", "2"}, {"attack", "8"}, {"speed", "-3.7"}}});
    WriteVariations("skill", {{{"skill_id", "7"}, {"type", "2"}, {"launchers", "5;6"}, {"lock_time", "-1"}},
                              {{"skill_id", "8"}, {"type", "0"}, {"launchers", "-1"}, {"lock_time", "250"}}});
    WriteVariations("launcher", {{{"id", "5"}, {"bulletid", "3"}}});
    WriteVariations("bullet", {{{"id", "3"}, {"speed", "800"}, {"buff_id", "3;;5;"}}});
    Tables tables = Load();
    EXPECT_THAT(m_checks.Take(), IsEmpty());
    EXPECT_TRUE(tables.tanks.at(1).lead_target);
    EXPECT_EQ(tables.tanks.at(1).attack_bullet_speed, 800);
    EXPECT_EQ(tables.tanks.at(1).speed, 12);
    EXPECT_FALSE(tables.tanks.at(2).lead_target);
    EXPECT_EQ(tables.tanks.at(2).attack_bullet_speed, -1);
    EXPECT_EQ(tables.tanks.at(2).speed, -3);
    EXPECT_EQ(tables.skills.at(7).lock_time, 0);
    EXPECT_EQ(tables.skills.at(8).lock_time, 250);
    EXPECT_THAT(tables.bullets.at(3).buff_ids, ElementsAre(3, 5));

    // The chain from tank to bullet now breaks at its last link, so the speed falls back to -1
    // instead of keeping the 800 of the earlier load.
    std::filesystem::remove(PathOf("bullet"));
    tables = Load();
    EXPECT_EQ(tables.tanks.at(1).attack_bullet_speed, -1);
    EXPECT_THAT(m_checks.Take(), ElementsAre("load oBulletConfig config " + PathOf("bullet") + " error", "wtf"));
}

TEST_F(TableLoading, SkinBonusesBecomeWordsAndTheFirstOfAnIdWins) {
    // The value holds a kind and an amount: 0,150 gives +150 HP and 1,20 gives +20 Attack with a
    // space in front. Kind 2 has no words, and a missing amount counts as 0. The second record of
    // skin 2 is dropped.
    WriteVariations("skin", {{{"skin_id", "1"}, {"value", "-1"}},
                             {{"skin_id", "2"}, {"value", "0,150"}},
                             {{"skin_id", "3"}, {"value", "1,20"}},
                             {{"skin_id", "4"}, {"value", "2,5"}},
                             {{"skin_id", "5"}, {"value", "0"}},
                             {{"skin_id", "2"}, {"value", "1,1"}}});
    std::vector<std::string> texts;
    // The loop binds to a member of the temporary Tables, which keeps the whole object alive until
    // the loop ends.
    for (const auto& [id, skin] : Load().skins) texts.push_back(skin.value_text);
    EXPECT_THAT(texts, ElementsAre("None", "+150 HP", " +20 Attack", "", "+0 HP"));
}

TEST_F(TableLoading, AnAbsentAttributeIsNamedAndReadsAsNothing) {
    Write("prop", "<table>\n<prop id='1' res='2' sound='a.mp3'/></table>");
    EXPECT_THAT(Load().props.at(1), FieldsAre(1, 2, 0, "audio/a.mp3"));
    EXPECT_THAT(m_checks.Take(), ElementsAre("<prop> in line 2 has no attribute effect"));
}

TEST_F(TableLoading, SlotsChaptersAndListsAreDerived) {
    // next_slot is the reverse of pre_slot: 2 names 1 as its predecessor, so 1 gets 2 as its next.
    // Slot 4 names 9, which does not exist, and changes no other slot.
    WriteVariations("slot", {{{"slot_id", "3"}, {"pre_slot", "2"}},
                             {{"slot_id", "1"}, {"pre_slot", "-1"}},
                             {{"slot_id", "2"}, {"pre_slot", "1"}},
                             {{"slot_id", "4"}, {"pre_slot", "9"}}});
    // Plot 102 stands first in the file, yet chapter 1 takes its title from 101 and lists its
    // plots by id.
    WriteVariations("plot", {{{"id", "102"}, {"chapter", "1"}, {"chapter_title", "B"}},
                             {{"id", "201"}, {"chapter", "2"}, {"chapter_title", "C"}, {"enemys", "4,2;9"}},
                             {{"id", "101"}, {"chapter", "1"}, {"chapter_title", "A"}}});
    // The middle reward has two numbers instead of three. It reads as zeros but keeps its place,
    // so the third reward does not move up.
    WriteVariations("boss_mode", {{{"map", "1"}, {"reward2", "1,0,500;2,0;3,2001,2"}}});
    // The semicolons push the last pair behind the first 268 characters, where it is no longer
    // read. The empty pieces between them add no pairs.
    WriteVariations("freetreasure", {{{"id", "1"}, {"rate", "7,0.5;8,0.25" + std::string(256, ';') + "9,1"}}});
    const Tables tables = Load();

    std::vector<int> nextSlots;
    for (const auto& [id, slot] : tables.slots) nextSlots.push_back(slot.next_slot);
    EXPECT_THAT(nextSlots, ElementsAre(2, 3, -1, -1));
    EXPECT_THAT(tables.plots.chapter_titles, ElementsAre(Pair(1, "A"), Pair(2, "C")));
    EXPECT_THAT(tables.plots.GetPlotsOfChapter(1), ElementsAre(tables.plots.Find(101), tables.plots.Find(102)));
    EXPECT_THAT(tables.plots.at(201).enemy_list, ElementsAre(Pair(4, 2), Pair(9, 0)));
    EXPECT_THAT(tables.bossModes.at(1).rewards2,
                ElementsAre(FieldsAre(1, 0, 500), FieldsAre(0, 0, 0), FieldsAre(3, 2001, 2)));
    EXPECT_THAT(tables.freeTreasures.at(1).rates, ElementsAre(Pair(7, 0.5F), Pair(8, 0.25F)));
}

TEST_F(TableLoading, EachScreenShapeReadsOnlyItsOwnGuides) {
    const std::map<std::string, std::string> variants = {
        {"normal/", ""}, {"ipad/", "_4_3"}, {"iphonex/", "_2_1"}, {"android/", "_2_1_AD"}};
    // Each file holds one scene named after its root, so the key found in lobbyGuide tells which
    // file was read.
    for (const auto& [root, variant] : variants) Write("novice" + variant, "<t><scene name='" + root + "'/></t>");
    for (const auto& [root, variant] : variants) {
        EXPECT_THAT(Load(root.c_str()).lobbyGuide, ElementsAre(testing::Key(root)));
    }

    // Buttons 0 and 3 set bits 0 and 3 of the mask, which makes 9. The entries 40 and -1 set no
    // bit. A single step_param fills the first parameter and leaves the second at 0.
    Write("novice_ingame", R"(<t><plot plot_id="101.7">
        <step block_button="0,3,40,-1" step_param="7" step_delay="2.9" step_type="4" refresh_rule="-1" audio=""
              description_content="Fire!" description_x="0" description_y="0" finger_x="0" finger_y="0" guider_x="0"
              guider_y="0" guider_flip="true" destination_x="0" destination_y="0"/></plot></t>)");
    const oNoviceBattleStep step = Load().battleGuide.at(101).steps.at(0);
    EXPECT_EQ(step.block_mask, 0b1001);
    EXPECT_EQ(std::tuple(step.step_param1, step.step_param2, step.step_delay), std::tuple(7, 0, 2));

    // The plain novice_ingame file is still there, but a missing variant is not replaced by it.
    std::filesystem::remove(PathOf("novice_ingame_4_3"));
    EXPECT_THAT(Load("ipad/").battleGuide, IsEmpty());
    EXPECT_THAT(m_checks.Take(), Contains("load novice_ingame config " + PathOf("novice_ingame_4_3") + " error"));
}

TEST_F(TableLoading, TipsAreReadAgainUntilThereAreSome) {
    Tips tips;
    // A broken file gives a null pointer and a failed check, an empty table an empty text. Neither
    // result is kept: the same Tips object picks up the records written afterwards.
    Write("tips", "<table>");
    EXPECT_EQ(tips.Draw(m_assets), nullptr);
    EXPECT_THAT(m_checks.Take(), ElementsAre(PathOf("tips")));
    Write("tips", "<table/>");
    EXPECT_STREQ(tips.Draw(m_assets), "");

    Write("tips", "<table><tips content='a'/><tips content='b'/><tips content='c'/></table>");
    const test::SteppedClock clock;
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(tips.Draw(m_assets));
    // The set sorts the texts, so the order in which they were drawn does not matter, only that
    // each came up within 100 draws.
    EXPECT_THAT(seen, ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace game::config
