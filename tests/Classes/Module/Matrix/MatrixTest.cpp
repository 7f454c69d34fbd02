/*
 * Checks how the matrix lists tanks by map square: column by column, by rising y within a column
 * and by rising id within one square, whatever order they appeared in.
 */
#include "Module/Interface/IMatrix.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MatrixTest = test::BattleTest;

TEST_F(MatrixTest, ListsNeighboursSquareBySquare) {
    Start();
    g_matrix->DisAppear(kHostId);
    g_matrix->Appear(1, 600, 600);
    g_matrix->Appear(2, -100, 100);  // cut toward zero, this is the first column
    g_matrix->Appear(4, 1000, 1000);
    g_matrix->Appear(3, 700, 700);
    g_matrix->Appear(5, 1100, 1100);
    g_matrix->Appear(6, 1100, 100);
    g_matrix->Appear(7, 1600, 600);

    // Here the columns run from right to left, while GetSquareIds goes from left to right; 7 is
    // too many columns away to be a neighbour.
    EXPECT_THAT(g_matrix->GetAround(1), ElementsAre(6, 5, 3, 4, 2));
    EXPECT_THAT(g_matrix->GetSquareIds(1), ElementsAre(3, 4));
    EXPECT_THAT(g_matrix->GetSquareIds(600, 600, 0), ElementsAre(1, 3, 4));
    // The largest reach must give the whole map and not overflow.
    EXPECT_THAT(g_matrix->GetSquareIds(600, 600, INT_MAX), ElementsAre(2, 1, 3, 4, 6, 5, 7));
    EXPECT_THAT(g_matrix->GetSquareIds(600, 600, -1), IsEmpty());

    g_matrix->MoveTo(7, 100, 600);
    // Off the map's left edge, 3 is no neighbour of 1 and has none itself.
    g_matrix->MoveTo(3, -600, 100);
    EXPECT_THAT(g_matrix->GetAround(1), ElementsAre(6, 5, 4, 2, 7));
    EXPECT_THAT(g_matrix->GetAround(3), IsEmpty());
}

}  // namespace
