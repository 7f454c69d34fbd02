/*
 * Exercises a table of three columns through its row operations: adding, finding, moving and
 * deleting rows, with an integer key, a text key or none. MakeTable builds the table on the
 * fixture's layout and pools, which outlive it because the table is a local of the test. Misuse is
 * seen twice, in the result of the call and in the message that m_checks collects.
 */
#include "Module/DCCenter/Table.h"

#include <gmock/gmock.h>

#include "Module/DCCenter/Pools.h"
#include "tests/Classes/support/FailedChecks.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The values are column indexes, so their order must be that of the AddLayout calls in MakeTable.
enum Column { kId, kName, kValue };

class TableTest : public testing::Test {
protected:
    // The columns are appended to the fixture's layout, so a test may call this only once.
    Table MakeTable(int keyColumn) {
        m_layout.columns.AddLayout(dc::Describe("id", dc::kInt64));
        m_layout.columns.AddLayout(dc::Describe("name", dc::String(4)));
        m_layout.columns.AddLayout(dc::Describe("value", dc::kFloat));
        m_layout.keyColumn = keyColumn;
        return {nullptr, m_layout, m_pools};
    }

    test::FailedChecks m_checks;
    TableLayout m_layout;
    Pools m_pools;
};

TEST_F(TableTest, KeysAndRowIndexesFollowEveryMove) {
    Table table = MakeTable(kId);
    for (const long long key : {10, 20, 30, 40, 50}) table.AddRowKeyInt64(key);

    // From 10 20 30 40 50 the deletion leaves 10 30 40 50, and the swap of rows 0 and 2 gives 40
    // 30 10 50. Swapping a row with itself succeeds and changes nothing.
    EXPECT_TRUE(table.DelRow(1));
    EXPECT_TRUE(table.SwapRow(0, 2));
    EXPECT_TRUE(table.SwapRow(1, 1));
    EXPECT_THAT(table.CopyColumn(kId), ElementsAre(40, 30, 10, 50));
    // The last row, 50, takes the place of the deleted one instead of the others moving up.
    EXPECT_TRUE(table.DelRowBySwap(*table.FindRow(40)));
    EXPECT_THAT(table.CopyColumn(kId), ElementsAre(50, 30, 10));

    EXPECT_FALSE(table.FindRow(20) || table.FindRow(40) || table.GetRow(-1) || table.GetRow(3));
    for (const long long key : table.CopyColumn(kId)) {
        EXPECT_EQ(table.GetRow(table.FindRow(key)->GetRowIndex())->GetDataInt64(kId), key);
    }
    table.ClearRows();
    // Key 10 was still in the table before ClearRows, so it can be added again only if the keys
    // went with the rows.
    EXPECT_TRUE(table.AddRowKeyInt64(10));
}

TEST_F(TableTest, MisuseChangesNothing) {
    Table table = MakeTable(kId);
    IRow* row = table.AddRowKeyInt64(1);
    // A call that succeeded would cut the || chain short, so six messages prove that each of the
    // six calls ran and failed.
    EXPECT_FALSE(table.AddRowKeyInt64(1) || table.AddRow() || table.AddRowKeyString("a") || table.FindRow("a") ||
                 table.SwapRow(0, 1) || row->SetDataFloat(kId, 1));
    EXPECT_THAT(m_checks.Take(), SizeIs(6));

    // Writing to the key cell does not move the row to the new key, so DelRow(0) looks for key 2,
    // fails and leaves the row in place.
    row->SetDataInt64(kId, 2);
    EXPECT_FALSE(table.DelRow(0) || table.DelRow(1) || row->SetDataInt64(3, 1));
    EXPECT_THAT(m_checks.Take(), ElementsAre("where is key", "index over flow", "column index over flow"));
    EXPECT_EQ(table.RowCount(), 1);
}

TEST_F(TableTest, ATextKeyIsCutLikeItsCell) {
    Table table = MakeTable(kName);
    IRow* row = table.AddRowKeyString("abcdef");
    ASSERT_TRUE(row);
    // String(4) holds three characters and the terminator. FindRow cuts its argument in the same
    // way, so the full text still finds the row.
    EXPECT_STREQ(row->GetDataString(kName), "abc");
    EXPECT_EQ(table.FindRow("abcdef"), row);
    EXPECT_TRUE(table.DelRow(0));
    EXPECT_FALSE(table.FindRow("abc"));
}

TEST_F(TableTest, ATableWithoutAKeyTakesPlainAndCopiedRows) {
    Table table = MakeTable(TableLayout::kNoKey);
    auto* first = static_cast<Row*>(table.AddRow());
    first->SetDataFloat(kValue, 1.5f);
    const IRow* copy = table.AddRowFromBlob(first->GetData().data(), m_layout.columns.Size());
    EXPECT_TRUE(table.DelRow(0));
    // The copy was row 1 and moves up to 0, and its value stays intact though its source is gone.
    EXPECT_EQ(copy->GetRowIndex(), 0);
    EXPECT_EQ(copy->GetDataFloat(kValue), 1.5f);
}

}  // namespace
}  // namespace game
