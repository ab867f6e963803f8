// The battle maps: their layers, size and properties, and that their entrances reach their exits.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AssetAudit.h"
#include "battledata/CBattleData.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CMapGrid.h"
#include "battlemodel/CMapLayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/TileMap.h"
#include "state/CGData.h"
#include "state/Entry.h"
#include "support/EngineTest.h"

namespace {

// Tile ids of the named layer with the flip bits masked off, so a mirrored tile gives the same id
// as the plain one. Cells without a tile stay in the list as 0, and a layer the map lacks gives an
// empty list.
std::vector<int> LayerTiles(const eng::TileMapInfo& map, const char* name) {
    std::vector<int> tiles;
    if (const eng::TileLayerInfo* layer = map.layerNamed(name))
        for (uint32_t gid : layer->gids) tiles.push_back(static_cast<int>(gid & ~eng::kGidFlipMask));
    return tiles;
}

// A battle map loaded as the battle loads it: the engine's tile map and the game's map layer over
// it, with the world map's highland threshold in the live values.
class AssetMapLayer : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root belongs to a shared object, so the old one is kept for TearDown to put
        // back; otherwise later tests would look for their files under the wrong root.
        m_root = eng::FileUtils::shared().assetRoot();
        eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
        const CIni world = audit::Table("worldmap.txt");
        const CRecord* highland = audit::FirstRecord(world, "highland");
        CGData::Instance().SetHighLand(highland ? highland->ToInt("from") : 0);
    }
    void TearDown() override {
        // The layer was built from raw pointers to the tile map, so it goes before the reference
        // that keeps the map alive. The base class is torn down last, the reverse of SetUp.
        layer.reset();
        tileMap = nullptr;
        CGData::Instance().Reset();
        eng::FileUtils::shared().setAssetRoot(m_root);
        EngineTest::TearDown();
    }
    // Loads battle's map; false (with the test failed) when the engine cannot.
    bool Load(int battle) {
        layer.reset();
        tileMap = eng::TileMap::create(audit::MapName(battle));
        // An EXPECT and a returned bool, because a fatal ASSERT needs a function returning void.
        // Callers wrap the call in ASSERT_TRUE, since layer stays null after a failure.
        EXPECT_TRUE(tileMap) << audit::MapName(battle) << ": " << eng::TileMap::lastError();
        if (tileMap) layer = std::make_unique<CMapLayer>(tileMap.get(), tileMap.get());
        return static_cast<bool>(tileMap);
    }

    eng::Ref<eng::TileMap> tileMap;
    std::unique_ptr<CMapLayer> layer;

private:
    std::string m_root;
};

// The records of the entry section in file order, which is the numbering the wave groups use:
// entry 1 of a group is element 0 here. A file without the section gives an empty list, not a
// failure.
std::vector<Entry> Entrances(const std::string& dataFile) {
    std::vector<Entry> entries;
    CIni data = audit::Table(dataFile);
    if (const CSection* s = data.GetSection("entry")) {
        for (const CRecord& record : s->GetRecords()) {
            Entry entry;
            entry.Load(&record);
            entries.push_back(entry);
        }
    }
    return entries;
}

bool Inside(const eng::TileMapInfo& map, int x, int y) { return x >= 0 && y >= 0 && x < map.width && y < map.height; }

std::string Describe(const Entry& e) {
    return "entrance (" + std::to_string(e.fromX) + "," + std::to_string(e.fromY) + ") -> (" + std::to_string(e.toX) +
           "," + std::to_string(e.toY) + ")" + (e.fly ? " fly-only" : "");
}

}  // namespace

TEST(AssetMaps, EveryMapHasTheThreeLayersOfFortyPixelTilesAndFillsTheScreen) {
    bool scrolls = false;
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        eng::TileMapInfo map = audit::LoadMap(battle);
        SCOPED_TRACE(audit::MapName(battle));
        EXPECT_EQ(map.tileWidth, 40);
        EXPECT_EQ(map.tileHeight, 40);
        EXPECT_GE(map.width, 12);
        EXPECT_GE(map.height, 8);
        // 12 by 8 tiles of 40 pixels are 480 by 320, the screen size assumed here. One larger map
        // among all battles is enough, so the flag is gathered over the loop and tested after it.
        scrolls = scrolls || map.width > 12 || map.height > 8;
        for (const char* name : {"background", "building", "land"}) {
            const eng::TileLayerInfo* layer = map.layerNamed(name);
            ASSERT_NE(layer, nullptr) << "no layer \"" << name << "\"";
            EXPECT_EQ(layer->width, map.width) << name;
            EXPECT_EQ(layer->height, map.height) << name;
        }
    }
    EXPECT_TRUE(scrolls) << "no map is wider or taller than the screen";
}

TEST(AssetMaps, WeatherIsSnowRainOrCloudAndEachComesUp) {
    std::set<std::string> weathers;
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        eng::TileMapInfo map = audit::LoadMap(battle);
        auto effect = map.properties.find("effect");
        // A map need not have weather. Those that do add to the set, and the comparison after the
        // loop fails if one of the three kinds is used by no map.
        if (effect == map.properties.end()) continue;
        EXPECT_TRUE(effect->second == "snow" || effect->second == "rain" || effect->second == "cloud")
            << audit::MapName(battle) << " has the weather \"" << effect->second << "\"";
        weathers.insert(effect->second);
    }
    EXPECT_EQ(weathers, (std::set<std::string>{"snow", "rain", "cloud"}));
}

TEST(AssetMaps, SomeTilesAreAnimated) {
    int animated = 0;
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        eng::TileMapInfo map = audit::LoadMap(battle);
        for (const char* name : {"background", "building", "land"})
            for (int gid : LayerTiles(map, name)) {
                // Gid 0 marks an empty cell, which has no tile properties to look up.
                const eng::Properties* p = gid ? map.propertiesOfGid(static_cast<uint32_t>(gid)) : nullptr;
                if (p && p->count("animation")) ++animated;
            }
    }
    EXPECT_GT(animated, 0);
}

TEST_F(AssetMapLayer, EveryGroundEntranceReachesItsExitAndFlyersReachTheirsFromEveryEntrance) {
    bool flyOnly = false;
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        eng::TileMapInfo map = audit::LoadMap(battle);
        ASSERT_TRUE(Load(battle));
        auto files = audit::DataFilesOf(map);
        for (const auto& file : {files.classic, files.endless}) {
            const std::vector<Entry> entries = Entrances(file);
            EXPECT_FALSE(entries.empty()) << file << " has no entrance";
            for (const Entry& e : entries) {
                SCOPED_TRACE(audit::MapName(battle) + " " + file + " " + Describe(e));
                flyOnly = flyOnly || e.fly;
                // ASSERT ends the test before CalcRoad is asked about cells outside the map; on a
                // map 12 wide the last valid x is 11.
                ASSERT_TRUE(Inside(map, e.fromX, e.fromY) && Inside(map, e.toX, e.toY)) << "outside the map";
                EXPECT_FALSE(e.fromX == e.toX && e.fromY == e.toY) << "its start is its exit";
                Path path;
                // Fly-only entrances skip the walking search, but the flying search below runs for
                // both sorts, because flyers must get through from any entrance.
                if (!e.fly) {
                    EXPECT_TRUE(layer->CalcRoad({e.fromX, e.fromY}, {e.toX, e.toY}, CMapGrid::WALKS, path))
                        << "walkers find no road";
                }
                EXPECT_TRUE(layer->CalcRoad({e.fromX, e.fromY}, {e.toX, e.toY}, CMapGrid::FLIES, path))
                    << "flyers find no way round the buildings";
            }
        }
    }
    EXPECT_TRUE(flyOnly) << "no map has a fly-only entrance";
}

TEST(AssetMaps, GroupsWithAFixedEntranceUseOneTheyCanWalkFrom) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        const std::string file = audit::DataFilesOf(audit::LoadMap(battle)).classic;
        const std::vector<Entry> entries = Entrances(file);
        CIni data = audit::Table(file);
        for (int w = 1; w <= audit::CountNumbered(data, "wave"); ++w) {
            for (const CRecord& group : data.GetSection("wave" + std::to_string(w))->GetRecords()) {
                // Entrance numbers count from 1, and 0 passes as no fixed entrance. With two
                // entrances, 2 reads entries[1], while 3 fails the EXPECT_LE and the range test in
                // the if keeps it from indexing past the end.
                const int entry = group.ToInt("entry");
                const bool walks = group.ToString("fly") != "true" && group.ToString("fly") != "direct";
                SCOPED_TRACE(file + " wave" + std::to_string(w) + " " + group.ToString("name"));
                EXPECT_LE(entry, static_cast<int>(entries.size()));
                if (entry > 0 && entry <= static_cast<int>(entries.size()) && walks) {
                    EXPECT_FALSE(entries[entry - 1].fly) << "a walking group starts at a fly-only entrance";
                }
            }
        }
    }
}

TEST_F(AssetMapLayer, EveryMapLeavesRoomForSoldiersBesideItsRoads) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        ASSERT_TRUE(Load(battle));
        // The object is not read afterwards; it is built for what its constructor publishes, ahead
        // of the road and placement queries on the layer.
        CBattleData data(audit::AssetPath(audit::DataFilesOf(audit::LoadMap(battle)).classic).c_str(),
                         Globaldef::BATTLEMODE_CLASSIC);  // publishes the entrances
        const Globaldef::Point size = layer->GetMapSize();
        int beside = 0;
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) {
                // Looks at the four direct neighbours, not the diagonals. For a cell on the border
                // this asks about coordinates such as -1 or size.x, so IsRoad has to accept cells
                // outside the map.
                const bool nearRoad = layer->IsRoad(x + 1, y) || layer->IsRoad(x - 1, y) || layer->IsRoad(x, y + 1) ||
                                      layer->IsRoad(x, y - 1);
                // A cell touching several road cells still counts once.
                if (!layer->IsRoad(x, y) && nearRoad && layer->CanPlaceSolider(x, y, {})) ++beside;
            }
        EXPECT_GE(beside, 20) << audit::MapName(battle) << ": few cells beside the roads take a soldier";
    }
}
