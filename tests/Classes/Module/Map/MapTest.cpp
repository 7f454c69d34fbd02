/*
 * Checks the map module: reading the map list, converting between cells and map units, what stops
 * tanks and missiles, breaking cells, tracing rays and finding a way. The geometry tests share a
 * tile map that SetUp creates anew each time, so a wall broken in one test is whole in the next.
 * Rows count from the top while y grows upwards, which matters for each expected number here.
 */
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IMap.h"
#include "Module/Map/AStar.h"
#include "Module/Map/Map.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using engine::Vec2;

/// The chaos map: 58 cells of 96 each way, with its rampart in the columns and rows 4 and 53.
class MapTest : public test::GameTest {
protected:
    static constexpr int kCells = 58;
    static constexpr int kHeight = kCells * 96;
    /// A wall that breaks, with free ground to its left, and the middle of a pond.
    static constexpr int kWallColumn = 25;
    static constexpr int kWallRow = 8;
    static constexpr int kPondCell = 7;

    void SetUp() override {
        GameTest::SetUp();
        m_map = g_map->QueryMap(1)->CreateTileMap();
    }
    int X(int column) const { return g_map->GetPixelX(column, m_map); }
    int Y(int row) const { return g_map->GetPixelY(row, m_map); }

    engine::Ref<engine::TileMap> m_map;
};

using MapListTest = test::CoreTest;

TEST_F(MapListTest, AListWithoutMapsIsReadAndABrokenOneIsNot) {
    const test::TempDir folder;
    const std::string assets = folder.Path().string() + "/";
    // An empty list is valid and simply offers no map, while the truncated and the empty file each
    // add one entry to m_checks.
    for (const auto& [xml, read] : {std::pair{"<maps/>", true}, {"<maps><map id=", false}, {"", false}}) {
        folder.Write("config/map.xml", xml);
        game::Map list;
        EXPECT_EQ(list.LoadConfig(assets), read) << xml;
        EXPECT_FALSE(list.RandomMap());
    }
    EXPECT_THAT(m_checks.Take(), testing::SizeIs(2));

    // Id 3 occurs twice, and the first entry, with map_id 7, is the one kept.
    folder.Write("config/map.xml", R"(<maps><map id="3" map_id="7"/><map id="3" map_id="8"/><map id="2"/></maps>)");
    game::Map list;
    EXPECT_TRUE(list.LoadConfig(assets));
    EXPECT_EQ(list.QueryMap(3)->GetID(), 7);
    EXPECT_EQ(list.RandomMap(), list.QueryMap(2));
}

TEST_F(MapTest, ConvertsBetweenCellsAndMapUnits) {
    // Cells convert to their middle: 2 * 96 + 48 = 240, and the last row, 57, lies at the bottom
    // with its middle at y = 48.
    EXPECT_EQ(X(2), 240);
    EXPECT_EQ(Y(kCells - 1), 48);
    EXPECT_EQ(g_map->GetGridX(191.9f, m_map), 1);
    for (const float y : {0.f, 48.f, 95.f}) EXPECT_EQ(g_map->GetGridY(y, m_map), kCells - 1) << y;
    // The upper edge, 58 * 96 = 5568, would work out as row -1 and is counted as row 0.
    EXPECT_EQ(g_map->GetGridY(kHeight, m_map), 0);
    EXPECT_FALSE(g_map->QueryMap(99));
    EXPECT_EQ(g_map->RandomMap(), g_map->QueryMap(1));
}

TEST_F(MapTest, TellsWhatASpotStops) {
    // Water stops tanks but lets missiles pass. Spots outside the map stop both and cannot be
    // broken, even at the limits of int.
    const struct {
        const char* what;
        int x, y;
        bool tanks, missiles, breaks;
    } cases[] = {
        {"ground", X(kWallColumn - 1), Y(kWallRow), false, false, false},
        {"weak wall", X(kWallColumn), Y(kWallRow), true, true, true},
        {"rampart", X(4), Y(20), true, true, false},
        {"water", X(kPondCell), Y(kPondCell), true, false, false},
        {"left of the map", -96, Y(20), true, true, false},
        {"far away", INT_MAX, INT_MIN, true, true, false},
    };
    for (const auto& spot : cases) {
        SCOPED_TRACE(spot.what);
        EXPECT_EQ(g_map->CheckIfBlock(spot.x, spot.y, m_map), spot.tanks);
        EXPECT_EQ(g_map->CheckMissleIfBlock(spot.x, spot.y, m_map), spot.missiles);
        EXPECT_EQ(g_map->CheckIfDestory(spot.x, spot.y, m_map), spot.breaks);
    }
}

TEST_F(MapTest, ADestroyedCellOpensInThisBattleOnly) {
    const int row = kWallRow + 1;
    ASSERT_NE(m_map->layer("shadow")->tileAt(kWallColumn, row + 1), 0);
    // The cell id is row * columns + column: 9 * 58 + 25 = 547. The wall's shadow lies one row
    // below it and has to go with it.
    EXPECT_TRUE(g_map->DestoryGridMap(row * kCells + kWallColumn, m_map));

    EXPECT_FALSE(g_map->CheckIfBlock(X(kWallColumn), Y(row), m_map));
    EXPECT_FALSE(g_map->CheckMissleIfBlock(X(kWallColumn), Y(row), m_map));
    EXPECT_EQ(m_map->layer("shadow")->tileAt(kWallColumn, row + 1), 0);
    // The wall cell above stays, and so does the same cell in a newly created map: the damage
    // belongs to this copy alone.
    EXPECT_TRUE(g_map->CheckIfBlock(X(kWallColumn), Y(kWallRow), m_map));
    EXPECT_TRUE(g_map->CheckIfBlock(X(kWallColumn), Y(row), g_map->QueryMap(1)->CreateTileMap()));
    // Valid ids run from 0 to 3363, so 58 * 58 = 3364 is the first one past the end.
    for (const int outside : {-1, kCells * kCells, INT_MAX, INT_MIN})
        EXPECT_FALSE(g_map->DestoryGridMap(outside, m_map));
}

TEST_F(MapTest, ARayEndsBeforeAWallOrInsideOneThatBreaks) {
    // The left edge of the wall, x = 2400. A ray that hits it ends 48 further on, in the middle of
    // the cell that breaks.
    const float wall = kWallColumn * 96;
    const int y = Y(kWallRow);
    // Angles are in degrees, with 90 pointing up. At 10 degrees the ray covers 144 across and so
    // rises 144 * tan 10 = 25.4. A start inside the wall ends where it is. Slanted rays stop at
    // the inner edge of the rampart, at 480, but straight up or down they go in whole cells: 700 -
    // 2 * 96 = 508, as another step would land in the rampart. An angle of 400 ends where 270
    // does.
    const struct {
        Vec2 start;
        int angle;
        Vec2 end;
    } cases[] = {
        {{wall - 192, y}, 0, {wall + 48, y}},
        {{wall - 96, y}, 10, {wall + 48, y + 25.4f}},
        {{wall + 10, y}, 180, {wall + 10, y}},
        {{700, 600}, 225, {580, 480}},
        {{700, 600}, 315, {820, 480}},
        {{600, 700}, 135, {480, 820}},
        {{700, 700}, 270, {700, 508}},
        {{700, 700}, 400, {700, 508}},
        {{700, kHeight - 700}, 90, {700, kHeight - 508}},
    };
    for (const auto& [start, angle, end] : cases) {
        const Vec2 stop = g_map->GetRayPoint(start, angle, m_map);
        EXPECT_LT(stop.distanceTo(end), 0.1f) << angle << " ends at " << stop.x << ", " << stop.y;
    }
}

using AStarTest = test::BattleTest;

TEST_F(AStarTest, TwoTouchesMarkAWayAroundThePond) {
    oSERVER_GAME_INFO info = Info({kHostSetup});
    info.clear_grids();
    Start(info);
    engine::TileMap* map = game::CurrentMap();
    const std::size_t before = map->children().size();

    game::AStar demo;
    // The first touch only sets the start, in column 5 of row 50, and leaves no mark. The second,
    // in column 10 of the same row, draws the way.
    demo.on_screen_touch(g_core, map->toWorld({530, 720}));
    EXPECT_EQ(map->children().size(), before);
    demo.on_screen_touch(g_core, map->toWorld({1010, 720}));
    // Straight across, columns 5 to 10 would be six cells. Nine marks mean that the way goes
    // around the water.
    EXPECT_EQ(map->children().size(), before + 9);
    for (const engine::Node* node : map->children()) {
        // The map also carries children that are not sprites, and these are passed over.
        if (!dynamic_cast<const engine::Sprite*>(node)) continue;
        EXPECT_FALSE(
            g_map->CheckIfBlock(static_cast<int>(node->position().x), static_cast<int>(node->position().y), map));
    }
}

}  // namespace
