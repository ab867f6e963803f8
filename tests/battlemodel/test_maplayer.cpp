/*
 * Builds a CMapLayer from tile map fixtures and checks what it leaves behind: cell values in the
 * CGData singleton, animations in place of animated tiles, and walk tests and routes over the
 * resulting grid. The constructor does this work, so the highland value and the sprite frames have
 * to be set up before it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlemodel/CMapLayer.h"
#include "core/CAnimation.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "state/CGData.h"
#include "support/EngineTest.h"

namespace {

class MapLayer : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CGData::Instance().Reset();
    }
    // Mirrors SetUp in reverse, so the shared data is cleared while the engine fixture is still
    // up.
    void TearDown() override {
        CGData::Instance().Reset();
        EngineTest::TearDown();
    }
    static eng::Ref<eng::TileMap> Load(const char* name) {
        eng::Ref<eng::TileMap> map = eng::TileMap::create(std::string(TD_FIXTURE_DIR) + "/battlemodel/" + name);
        // EXPECT reports the loader's message but does not stop the test, so callers assert on the
        // result again before using it.
        EXPECT_TRUE(map) << eng::TileMap::lastError();
        return map;
    }
};

TEST_F(MapLayer, CellValuesAndAnimatedTilesFromTheLayers) {
    AddFrame("torch1.png");
    AddFrame("flower1.png");
    eng::Ref<eng::TileMap> tiles = Load("layers.tmx");
    ASSERT_TRUE(tiles);
    CMapLayer map(tiles.get(), tiles.get());
    // Top row first: land 3, a road, a road, the animated building 5; the building 2 over land
    // keeps its value; the animated background tile leaves a road; animated land 6.
    const std::vector<int> cells{3, 0, 0, -5, 0, -2, 0, 0, 0, 0, 0, 6};
    EXPECT_EQ(CGData::Instance().GetMapData().cells, cells);
    EXPECT_EQ(CGData::Instance().GetMapData().width, 4);
    EXPECT_EQ(map.GetMapSize().y, 3);
    // Animations: the building layer's, then the land's, then the background's.
    ASSERT_EQ(map.GetAnimations().size(), 3u);
    // Tile centres on a 40 unit grid with y pointing up: column 3 gives 3 × 40 + 20 = 140, and the
    // top row of three gives 2 × 40 + 20 = 100.
    const eng::Point at[] = {{140, 100}, {140, 20}, {20, 20}};
    const char* names[] = {"torch", "flower", "flower"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(map.GetAnimations()[i]->GetUIPos(), at[i]) << i;
        EXPECT_EQ(map.GetAnimations()[i]->GetName(), names[i]);
        EXPECT_EQ(map.GetAnimations()[i]->GetSprite()->parent(), tiles.get());
    }
    // Layer cells count rows from the top, and gid 0 means no tile.
    EXPECT_EQ(tiles->layerNamed("building")->gidAt(3, 0), 0u);  // replaced by its animation
    EXPECT_EQ(tiles->layerNamed("land")->gidAt(3, 2), 0u);
    EXPECT_EQ(tiles->layerNamed("background")->gidAt(0, 2), 0u);
    EXPECT_EQ(tiles->layerNamed("building")->gidAt(1, 1), 2u);  // a property, but not "animation"
}

TEST_F(MapLayer, HighlandLiftsOnlyLandTiles) {
    // Must come before the CMapLayer is built, which adds it to the land tiles: 3 becomes 13 and 6
    // becomes 16.
    CGData::Instance().SetHighLand(10);
    eng::Ref<eng::TileMap> tiles = Load("layers.tmx");
    ASSERT_TRUE(tiles);
    CMapLayer map(tiles.get(), nullptr);
    EXPECT_EQ(CGData::Instance().GetMapData().cells, (std::vector<int>{13, 0, 0, -5, 0, -2, 0, 0, 0, 0, 0, 16}));
    EXPECT_TRUE(map.IsRoad(1, 2));  // roads stay roads: ground routes remain
    Path p;
    // Here y counts from the bottom. The one open route follows the bottom row to column 2, then
    // goes up to the top row.
    EXPECT_TRUE(map.CalcRoad({0, 0}, {2, 2}, 0, p));
}

TEST_F(MapLayer, BackgroundOnlyMapIsAllRoad) {
    eng::Ref<eng::TileMap> tiles = Load("background.tmx");
    ASSERT_TRUE(tiles);
    CMapLayer map(tiles.get(), nullptr);
    EXPECT_EQ(CGData::Instance().GetMapData().cells, std::vector<int>(96, 0));
    EXPECT_TRUE(map.GetAnimations().empty());
    // The index counts from the top row, so the bottom left cell of this 12 by 8 map is 7 × 12 + 0
    // = 84.
    EXPECT_EQ(map.GetPos(0, 0), 84);
    EXPECT_EQ(map.GetPos(11, 7), 11);
}

TEST_F(MapLayer, WalkTestsByFlyKind) {
    CMapLayer map(CMapGrid(2, 1, nullptr, nullptr, 0));
    ASSERT_TRUE(map.AddSolider(1, 0));
    // Kind 0 is stopped by the soldier, kind 1 passes over it, and kind 2 accepts even a cell
    // outside the grid. The unknown kind 7 is refused here just as 0 is.
    EXPECT_FALSE(map.GetIsRoadFunc(0)(1u, 0u));
    EXPECT_TRUE(map.GetIsRoadFunc(1)(1u, 0u));
    EXPECT_TRUE(map.GetIsRoadFunc(2)(5u, 5u));
    EXPECT_FALSE(map.GetIsRoadFunc(7)(1u, 0u));
}

}  // namespace
