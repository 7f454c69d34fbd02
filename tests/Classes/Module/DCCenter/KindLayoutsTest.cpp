/*
 * Checks that the layouts read from the shipped XML files match the descriptors compiled into the
 * program, and that a faulty file costs only the kinds that depend on it. The first test loads the
 * shipped folder as it is and compares it kind by kind. The other two go through LoadWith, which
 * swaps one kind's file in a scratch copy of that folder, and they take the complaints from
 * m_checks before looking at the layouts. A file may name a parent kind, whose tables and faults
 * then reach its children.
 */
#include "Module/DCCenter/KindLayouts.h"

#include <cstring>

#include "Module/Interface/Attributes.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class KindLayoutsTest : public test::CoreTest {
protected:
    /// The shipped files, with that of one kind replaced.
    static game::KindLayouts LoadWith(const std::string& kind, const std::string& xml) {
        const test::TempDir folder;
        std::filesystem::copy(test::SourceDir() / "assets/dccenter/object", folder.Path());
        // The write has to follow the copy: with its default options std::filesystem::copy reports
        // an error for a target file that already exists.
        folder.Write(kind + ".xml", xml);
        game::KindLayouts layouts;
        layouts.Load(folder.Path().string() + "/");
        return layouts;
    }
};

TEST_F(KindLayoutsTest, TheShippedFilesProduceExactlyTheCompiledInDescriptors) {
    const struct {
        const char* name;
        std::span<const dc::layout> attributes;
        int blockSize;
    } kinds[] = {
        {"ai", dc::ai::kAttributes, 1612},        {"battle", dc::battle::kAttributes, 136},
        {"buff", dc::buff::kAttributes, 60},      {"bullet", dc::bullet::kAttributes, 84},
        {"match", dc::match::kAttributes, 16},    {"monster", dc::monster::kAttributes, 1660},
        {"object", dc::object::kAttributes, 16},  {"passive_skill", dc::passive_skill::kAttributes, 32},
        {"people", dc::people::kAttributes, 176}, {"player", dc::player::kAttributes, 1612},
        {"prop", dc::prop::kAttributes, 44},      {"rule", dc::rule::kAttributes, 312},
        {"team", dc::team::kAttributes, 48},
    };
    game::KindLayouts layouts;
    layouts.Load(std::string(g_core->GetAssetsPath()) + "dccenter/object/");

    std::size_t total = 0;
    for (const auto& kind : kinds) {
        const game::MemonyLayout* loaded = layouts.FindAttributes(kind.name);
        ASSERT_TRUE(loaded) << kind.name;
        EXPECT_EQ(loaded->Size(), kind.blockSize) << kind.name;
        ASSERT_EQ(loaded->Descriptors().size(), kind.attributes.size()) << kind.name;
        for (const dc::layout& compiled : kind.attributes) {
            // Query goes by index, so the order of the descriptors plays no part. memcmp takes in
            // the whole struct, so any padding has to agree as well.
            EXPECT_EQ(std::memcmp(loaded->Query(compiled.index), &compiled, sizeof compiled), 0)
                << kind.name << " " << compiled.name;
        }
        total += kind.attributes.size();
    }
    // The loop only compares the two sides with each other, so an attribute dropped from both
    // would pass it. The fixed total and the two spot values below catch that kind of change.
    EXPECT_EQ(total, 311u);
    EXPECT_EQ(int{dc::player::emergency_defense.offset}, 356);
    EXPECT_EQ(int{dc::monster::born_x.index}, 75);
}

TEST_F(KindLayoutsTest, AFaultTakesOutTheKindAndItsChildrenOnly) {
    // Each entry replaces the file of "people", on which "monster" depends. Naming "monster" as
    // the parent therefore closes a circle, and naming "people" makes the kind its own parent. The
    // size 65540 is 65536 + 4, so it would pass for 4 if it were cut to sixteen bits before the
    // check.
    const std::pair<const char*, const char*> cases[] = {
        {"<kind><attribute", "load file"},
        {"<!-- nothing -->", "format error"},
        {R"(<kind parent="monster"/>)", "where is parent"},
        {R"(<kind parent="people"/>)", "where is parent people xml"},
        {R"(<kind parent="nobody"/>)", "where is parent nobody xml"},
        {R"(<kind><attribute name="a" type="double"/></kind>)", "what's this"},
        {R"(<kind><attribute type="s64"/></kind>)", "wtf"},
        {R"(<kind><attribute name="a" type="string" size="0"/></kind>)", "no valid size"},
        {R"(<kind><attribute name="a" type="string" size="-4"/></kind>)", "no valid size"},
        {R"(<kind><attribute name="a" type="string" size="65540"/></kind>)", "no valid size"},
    };
    for (const auto& [xml, message] : cases) {
        SCOPED_TRACE(xml);
        const game::KindLayouts layouts = LoadWith("people", xml);
        EXPECT_THAT(m_checks.Take(), Contains(HasSubstr(message)));
        EXPECT_FALSE(layouts.FindAttributes("people") || layouts.FindAttributes("monster"));
        EXPECT_TRUE(layouts.FindAttributes("battle") && layouts.FindTables("battle"));
    }
}

TEST_F(KindLayoutsTest, TablesFollowTheParentsAndSkipATakenOrMissingName) {
    const game::KindLayouts layouts = LoadWith("team", R"(<kind parent="battle">
        <table name="battle_props"/>
        <table><column name="a" type="s64"/></table>
        <table name="two_keys">
            <column name="a" type="s64" key="True"/>
            <column name="b" type="s64" key="true"/>
            <column name="c" type="s64" key="true"/>
        </table>
    </kind>)");
    // Of the three tables only "two_keys" is added, hence the size of the parent's list plus one.
    EXPECT_THAT(m_checks.Take(), ElementsAre("table already exists", "wtf", "wtf"));
    const game::KindLayouts::Tables& tables = *layouts.FindTables("team");
    ASSERT_EQ(tables.size(), layouts.FindTables("battle")->size() + 1);
    EXPECT_EQ(tables.front(), layouts.FindTables("battle")->front());
    // The key is "b": "True" with a capital does not mark "a" as one, and "c" does not displace
    // the key already found.
    EXPECT_STREQ(tables.back()->Key()->name, "b");
}

}  // namespace
