/*
 * Loads maps from the fixture directory through TileMap::create and questions the resulting node
 * about its size, properties, layers and tiles. The fixture sets the asset root, which lets the
 * tests name maps by bare file name. A failed load shows up in three places that have to agree: a
 * null node, the text in TileMap::lastError and a notice kept by the shared FileUtils.
 */
#include <string>

#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "support/EngineTest.h"

using namespace eng;

class TileMaps : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::shared().setAssetRoot(TD_FIXTURE_DIR "/tmx");
    }
};

TEST_F(TileMaps, TheMapNodeAnswersTheMapsQuestions) {
    TileMap* map = TileMap::create("map_external.tmx");
    ASSERT_NE(map, nullptr) << TileMap::lastError();
    EXPECT_EQ(map->mapSize(), Size(4, 3));
    EXPECT_EQ(map->tileSize(), Size(40, 40));
    // The node's extent is cells times tile size: 4 * 40 by 3 * 40.
    EXPECT_EQ(map->contentSize(), Size(160, 120));
    ASSERT_NE(map->property("classic"), nullptr);
    EXPECT_EQ(*map->property("classic"), "battle1.txt");
    EXPECT_EQ(map->property("endless"), nullptr);
    EXPECT_EQ(map->propertiesOfGid(9)->at("animation"), "water");

    TileLayer* building = map->layerNamed("building");
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(map->layerNamed("land"), nullptr);
    EXPECT_EQ(building->parent(), map);
    EXPECT_EQ(building->zOrder(), 1);
    EXPECT_EQ(building->layerSize(), Size(4, 3));
    EXPECT_EQ(building->gidAt(2, 0), 9u);
    EXPECT_EQ(building->propertiesOfGid(building->gidAt(2, 0))->at("animation"), "water");
    // Removal turns the layer node's gid from 9 to 0, while the parsed info keeps its own 9.
    EXPECT_TRUE(building->removeTileAt(2, 0));
    EXPECT_EQ(building->gidAt(2, 0), 0u);
    EXPECT_EQ(map->info().layerNamed("building")->gidAt(2, 0), 9u) << "the loaded contents stay as read";
    // Columns run from 0 to 3, so 4 is the first one outside.
    EXPECT_FALSE(building->removeTileAt(4, 0));
    EXPECT_EQ(building->properties().at("solid"), "true");
}

TEST_F(TileMaps, AMapThatCannotBeLoadedIsNull) {
    EXPECT_EQ(TileMap::create("level99.tmx"), nullptr);
    EXPECT_NE(TileMap::lastError().find("level99.tmx"), std::string::npos);
    EXPECT_FALSE(FileUtils::shared().notices().empty()) << "a missing file is noted";
    // Notices pile up across loads; without this the count of one below would include the missing
    // file.
    FileUtils::shared().clearNotices();
    EXPECT_EQ(TileMap::create("bomb.tmx"), nullptr);
    ASSERT_EQ(FileUtils::shared().notices().size(), 1u) << "a map that is read but not parsed is refused";
    EXPECT_EQ(FileUtils::shared().notices()[0],
              "refused file: " + FileUtils::shared().fullPath("bomb.tmx") + " (" + TileMap::lastError() + ")");
    // A later success must also wipe the error text left by the failure.
    EXPECT_NE(TileMap::create("map_csv.tmx"), nullptr);
    EXPECT_TRUE(TileMap::lastError().empty());
}
