// The level table "level.txt": one scaling record per battle and difficulty.
#pragma once

#include <string>
#include <vector>

#include "battlemodel/LevelData.h"

class CIni;

class LevelConfig {
public:
    // The table of the process, read from "level.txt" on first use.
    static LevelConfig& Instance();

    // Reads the sections "normal", "nightmare" and "hell" of table, in that order.
    explicit LevelConfig(const CIni& table);
    LevelConfig(const LevelConfig&) = delete;
    LevelConfig& operator=(const LevelConfig&) = delete;

    // Appends one list: a record per line of the named section, empty when it is missing.
    void AddLevel(const CIni& table, const std::string& section);
    // The record of battle (1-based) at difficulty; the default record outside the table.
    const LevelData& GetConfig(int difficulty, int battle) const;

private:
    std::vector<std::vector<LevelData>> m_levels;
    LevelData m_default;
};
