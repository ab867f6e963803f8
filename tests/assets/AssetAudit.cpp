/*
 * Builds paths into the asset and source directories and leads the asset tests from a battle
 * number to its parsed map and on to the data files the map names.
 */
#include "AssetAudit.h"

#include <gtest/gtest.h>

#include "engine/TmxParser.h"

namespace audit {

std::string AssetPath(const std::string& name) { return std::string(TD_TEST_ASSET_DIR) + "/" + name; }

std::string SourcePath(const std::string& name) { return std::string(TD_SOURCE_DIR) + "/assets/source/" + name; }

CIni Table(const std::string& name) { return CIni(AssetPath(name).c_str()); }

int CountNumbered(const CIni& table, const std::string& prefix) {
    // Numbers start at 1: with wave1, wave2 and wave4 the count is 2.
    int n = 0;
    while (table.GetSection(prefix + std::to_string(n + 1))) ++n;
    return n;
}

const CRecord* FirstRecord(const CIni& table, const std::string& section) {
    // The result points into the table, so the table must outlive it.
    const CSection* s = table.GetSection(section);
    return s && !s->GetRecords().empty() ? &s->GetRecords().front() : nullptr;
}

std::string MapName(int battle) { return "level" + std::to_string(battle) + ".tmx"; }

eng::TileMapInfo LoadMap(int battle) {
    eng::TileMapInfo map;
    std::string error;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failure
    // the caller still gets a map.
    EXPECT_TRUE(eng::loadTmxFile(AssetPath(MapName(battle)), map, error)) << MapName(battle) << ": " << error;
    return map;
}

DataFiles DataFilesOf(const eng::TileMapInfo& map) {
    auto value = [&](const char* key) {
        auto found = map.properties.find(key);
        return found == map.properties.end() ? std::string() : found->second;
    };
    DataFiles files{value("classic"), value("endless")};
    // An empty "classic" counts as absent; "endless" has no such fallback.
    if (files.classic.empty()) files.classic = value("datafile");
    return files;
}

}  // namespace audit
