// Every table the game reads is in the data set with the sections and keys its reader takes.
#include <gtest/gtest.h>

#include <set>

#include "AssetAudit.h"

using audit::FirstRecord;
using audit::Table;

namespace {

// Keys that every record of the section must give.
struct SectionKeys {
    const char* table;
    const char* section;
    std::vector<std::string> keys;
};

// Fails once for each record and key without a value. A missing or empty section is fatal here,
// but ASSERT leaves just this function, so the calling test goes on to its next section.
void ExpectKeys(const CIni& table, const std::string& tableName, const std::string& section,
                const std::vector<std::string>& keys) {
    const CSection* s = table.GetSection(section);
    ASSERT_NE(s, nullptr) << tableName << " has no section \"" << section << "\"";
    ASSERT_FALSE(s->GetRecords().empty()) << tableName << ": section \"" << section << "\" has no records";
    for (const CRecord& record : s->GetRecords())
        for (const auto& key : keys)
            EXPECT_NE(record.ToString(key), "") << tableName << ": \"" << section << "\" lacks \"" << key << "\"";
}

}  // namespace

TEST(AssetTables, EveryTableExistsAndHasSections) {
    // A set, since several maps may name the same data file and it needs checking once.
    std::set<std::string> tables = {"item.txt", "skill.txt", "solider.txt", "event.txt",
                                    "level.txt", "energy.txt", "worldmap.txt"};
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        auto files = audit::DataFilesOf(audit::LoadMap(battle));
        EXPECT_NE(files.classic, "") << audit::MapName(battle) << " names no classic battle data file";
        EXPECT_NE(files.endless, "") << audit::MapName(battle) << " names no endless battle data file";
        // An empty name has already failed above; leaving it out avoids a second, misleading
        // failure about a table with no name.
        for (const auto& file : {files.classic, files.endless})
            if (!file.empty()) tables.insert(file);
    }
    for (const auto& name : tables)
        EXPECT_FALSE(Table(name).GetSections().empty()) << "table \"" << name << "\" is missing or has no sections";
}

TEST(AssetTables, SectionsGiveTheKeysTheirReadersTake) {
    // The key lists are demands on every record of a section, so optional keys do not belong here.
    const std::vector<SectionKeys> cases = {
        {"energy.txt", "energy", {"max", "init", "drain"}},
        {"worldmap.txt", "highland", {"from"}},
        {"level.txt", "normal", {"hp", "speed", "count", "resistance", "jewel", "money"}},
        {"level.txt", "nightmare", {"hp", "speed", "count", "resistance", "jewel", "money"}},
        {"level.txt", "hell", {"hp", "speed", "count", "resistance", "jewel", "money"}},
        {"item.txt", "initshop", {"item"}},
    };
    for (const auto& c : cases) ExpectKeys(Table(c.table), c.table, c.section, c.keys);
}

TEST(AssetTables, LevelTableScalesEveryBattleAtEveryDifficulty) {
    CIni levels = Table("level.txt");
    for (const char* difficulty : {"normal", "nightmare", "hell"}) {
        const CSection* s = levels.GetSection(difficulty);
        ASSERT_NE(s, nullptr) << difficulty;
        // Exactly one record per battle: a battle added without its row in all three difficulties
        // fails here.
        EXPECT_EQ(s->GetRecords().size(), static_cast<size_t>(audit::kBattles)) << difficulty;
    }
}

TEST(AssetTables, WorldMapPlacesEveryElementAndTitlesEveryBattle) {
    CIni world = Table("worldmap.txt");
    for (const char* section : {"close", "map1", "map2", "map3", "map4", "map5", "name", "level", "classic",
                                "endless", "rank", "wave", "shop", "getmore", "skill"})
        ExpectKeys(world, "worldmap.txt", section, {"x", "y"});
    // The count catches a battle section too many, which the loop below would not look at.
    EXPECT_EQ(audit::CountNumbered(world, "battle"), audit::kBattles);
    for (int battle = 1; battle <= audit::kBattles; ++battle)
        ExpectKeys(world, "worldmap.txt", "battle" + std::to_string(battle), {"name"});
}

TEST(AssetTables, HighlandThresholdLeavesTheRoadsOfMapsWithLand) {
    // With a "land" layer every cell that is not a building takes at least the threshold, so a
    // threshold above 0 would leave no road on any map.
    const CIni world = Table("worldmap.txt");
    // The map tests' fixture falls back to 0 when this record is absent; here the record itself
    // has to exist.
    const CRecord* highland = FirstRecord(world, "highland");
    ASSERT_NE(highland, nullptr);
    EXPECT_EQ(highland->ToInt("from"), 0);
}

TEST(AssetTables, BattleDataFilesGiveInitRewardsShopListsEntrancesAndWaves) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        const std::string file = audit::DataFilesOf(audit::LoadMap(battle)).classic;
        SCOPED_TRACE(file);
        CIni data = Table(file);
        ExpectKeys(data, file, "init", {"money", "life", "difficult", "flyinterval", "incdifficult"});
        for (int d = 1; d <= 3; ++d) {
            // The first record carries the amounts. Gold needs just some text, so 0 passes, while
            // jewel has to be above 0. Items in later records are not looked at here.
            const CRecord* reward = FirstRecord(data, "reward" + std::to_string(d));
            ASSERT_NE(reward, nullptr) << "reward" << d;
            EXPECT_NE(reward->ToString("gold"), "");
            EXPECT_GT(reward->ToInt("jewel"), 0) << "reward" << d;
            ExpectKeys(data, file, "shopitems" + std::to_string(d), {"item"});
        }
        ExpectKeys(data, file, "entry", {"from", "to"});
        const int waves = audit::CountNumbered(data, "wave");
        // Without this a file with no waves would pass, as the loop below would not run.
        EXPECT_GT(waves, 0);
        for (int w = 1; w <= waves; ++w)
            ExpectKeys(data, file, "wave" + std::to_string(w),
                       {"name", "interval", "count", "speed", "hp", "money", "jewel", "cost"});
    }
}

TEST(AssetTables, EndlessTemplatesSayFromWhichWaveTheyMayComeAndWhatTheyCost) {
    for (int battle = 1; battle <= audit::kBattles; ++battle) {
        const std::string file = audit::DataFilesOf(audit::LoadMap(battle)).endless;
        CIni data = Table(file);
        const int waves = audit::CountNumbered(data, "wave");
        bool opening = false;  // a walking template open from the first endless wave on
        // Each wave section is one template, and its first record speaks for it; further records
        // are not read here.
        for (int w = 1; w <= waves; ++w) {
            const CRecord* first = FirstRecord(data, "wave" + std::to_string(w));
            ASSERT_NE(first, nullptr) << file << " wave" << w;
            // Tested as text, so that a missing begin is told apart from a begin of 0, which is
            // valid and means open from the start.
            EXPECT_NE(first->ToString("begin"), "") << file << " wave" << w;
            EXPECT_GT(first->ToDouble("cost"), 0.0) << file << " wave" << w;
            // One template with begin 0 and no fly value is enough. Begin 0 with fly set to true
            // does not count, nor does a walker with begin 3.
            opening = opening || (first->ToInt("begin") == 0 && first->ToString("fly").empty());
        }
        EXPECT_TRUE(opening) << file << ": no template may open an endless battle";
    }
}
