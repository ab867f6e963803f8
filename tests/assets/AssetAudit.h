// Where the built data set lies and how the audit reads it: tables through the game's reader,
// maps through the engine's TMX parser.
#pragma once

#include <string>
#include <vector>

#include "datafile/CIni.h"
#include "engine/TileMapInfo.h"

namespace audit {

// A file of the built asset directory.
std::string AssetPath(const std::string& name);
// A file of the data set's sources (assets/source).
std::string SourcePath(const std::string& name);
// A table of the built asset directory ("item.txt" reads "item.txt.cpt").
CIni Table(const std::string& name);
// How many sections prefix1, prefix2, ... the table has before the first gap.
int CountNumbered(const CIni& table, const std::string& prefix);
// The first record of a section, or null.
const CRecord* FirstRecord(const CIni& table, const std::string& section);

// The battle maps "level1.tmx" .. "level7.tmx".
constexpr int kBattles = 7;
std::string MapName(int battle);
// A battle map parsed; fails the current test when it does not load.
eng::TileMapInfo LoadMap(int battle);
// The battle data files a map names: "classic" (or "datafile" without it) and "endless";
// empty where the map names none.
struct DataFiles {
    std::string classic;
    std::string endless;
};
DataFiles DataFilesOf(const eng::TileMapInfo& map);

}  // namespace audit
