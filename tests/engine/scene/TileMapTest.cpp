/*
 * Loads a map of 3 by 2 cells from text and checks what is drawn, what the cells answer and which
 * files are refused. Tiles 1, 2 and 3 are the red, green and blue squares of the picture that
 * Load() writes beside the map, and 0 is an empty cell.
 */
#include "engine/scene/TileMap.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "tests/engine/scene/ResourceFileTest.h"

namespace test {
namespace {

using engine::TileMap;

// Three tiles of 12 with margin 2 and spacing 4 fill the picture's width: 2 + 12 + 4 + 12 + 4 + 12
// + 2 = 48.
const std::string kMap = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="40" tileheight="40">
    <properties><property name="repeatedBorder" value="0"/></properties>
    <tileset firstgid="1" tilewidth="12" tileheight="12" margin="2" spacing="4" columns="3" tilecount="3">
        <image source="tiles.png"/></tileset>
    <layer name="ground"><data encoding="csv">1,1,2, 1,1,1</data></layer>
    <layer name="roof"><data encoding="csv">3,0,0, 0,0,0</data></layer>
    <layer name="solid" visible="0"><data encoding="csv">0,0,0, 0,0,3</data></layer></map>)";

class TileMapTest : public ResourceFileTest {
protected:
    engine::Ref<TileMap> Load(const std::string& text = kMap) {
        WriteSquares("tiles.png");
        return TileMap::load(m_folder.Write("map.tmx", text));
    }
};

TEST_F(TileMapTest, DrawsRowsFromTheTopWithChildrenBetweenItsLayers) {
    TileMap* map = m_screen.Add(Load());
    map->addChild(engine::make<engine::ColorLayer>(engine::kWhite, engine::Size{40, 80}), 100);
    map->layer("roof")->setLocalZ(200);
    m_screen.Draw();
    EXPECT_EQ(map->size(), engine::Size(120, 80));
    // The white layer at z 100 covers the first column, and the roof, raised to 200, shows above
    // it where it has a tile.
    EXPECT_THAT(m_screen.At(20, 60), LooksLike(kBlue));
    EXPECT_THAT(m_screen.At(20, 20), LooksLike(engine::kWhite));
    EXPECT_THAT(m_screen.At(100, 60), LooksLike(kGreen));
    // The hidden layer has a blue tile in this cell, yet still answers tileAt() below.
    EXPECT_THAT(m_screen.At(100, 20), LooksLike(kRed));
    EXPECT_EQ(map->layer("solid")->tileAt(2, 1), 3);
}

TEST_F(TileMapTest, ClearingACellChangesThatMapOnly) {
    engine::TileLayer* ground = m_screen.Add(Load())->layer("ground");
    ground->clearTile(2, 0);
    // Column 3 is outside the map. Taken as a plain index it would be cell (0, 1), which must keep
    // its tile.
    ground->clearTile(3, 0);
    m_screen.Draw();
    EXPECT_THAT(m_screen.At(100, 60), LooksLike(engine::kBlack));
    EXPECT_EQ(ground->tileAt(0, 1), 1);
    EXPECT_EQ(ground->tileAt(-1, 1), 0);
    EXPECT_EQ(Load()->layer("ground")->tileAt(2, 0), 2);
}

TEST_F(TileMapTest, RepeatsItsBorderWithoutSeamsAndOnlyWhereItShows) {
    TileMap* map = m_screen.Add(Load(Damage{R"(value="0")", R"(value="1")", ""}.Of(kMap)), {300.37f, 400.61f});
    // Cells become 29.2 wide and start at a fraction, so their edges fall between pixels, where a
    // seam would let the background through.
    map->setScale(0.73f);
    m_screen.Draw();
    for (int y = 0; y < m_screen.Pixels().height(); ++y)
        for (int x = 0; x < m_screen.Pixels().width(); ++x) ASSERT_THAT(m_screen.Pixels().at(x, y), LooksLike(kRed));
    // Two triangles a cell for at most 8 by 8 cells.
    EXPECT_LE(engine::renderer().statistics().triangles, 2 * 8 * 8);
}

TEST_F(TileMapTest, RefusesBrokenFiles) {
    std::string deep;
    for (int level = 0; level < 100'000; ++level) deep += "<a>";
    // A fourth tile would need a second row, which a picture 16 high does not have.
    const Damage damages[] = {{"<properties>", deep, "too many elements"},
                              {"1,1,2", "1,1", "number of cells"},
                              {"1,1,2", "1,1,4", "tile"},
                              {R"(width="3")", R"(width="-3")", "width"},
                              {R"(value="0")", R"(value="3")", "repeatedBorder"},
                              {"csv", "base64", "CSV"},
                              {"tiles.png", "../tiles.png", "beside the map"},
                              {R"(tilecount="3")", R"(tilecount="4")", "larger than its image"}};
    for (const Damage& damage : damages) {
        EXPECT_FALSE(Load(damage.Of(kMap)));
        ExpectRefusal("map.tmx", damage.fault);
    }
}

}  // namespace
}  // namespace test
