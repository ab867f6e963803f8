/*
 * Loads the scaling factors from level.txt and hands them out by difficulty and battle. The order
 * in which the constructor adds the sections sets the difficulty numbers: 0 normal, 1 nightmare, 2
 * hell. Within a section, the records stand for battles 1, 2 and so on.
 */
#include "battlemodel/LevelConfig.h"

#include "datafile/CIni.h"

namespace {

// A decimal key; 1.0 when it is missing or empty.
float ScaleOf(const CRecord& r, const char* key) {
    // The text is tested first so that a written 0 stays 0 and only an absent value becomes the
    // neutral factor.
    return r.ToString(key).empty() ? 1.0f : static_cast<float>(r.ToDouble(key));
}

LevelData FromRecord(const CRecord& r) {
    LevelData d;
    d.hp = ScaleOf(r, "hp");
    d.speed = ScaleOf(r, "speed");
    d.count = ScaleOf(r, "count");
    d.resistance = r.ToInt("resistance");
    d.jewel = ScaleOf(r, "jewel");
    d.money = ScaleOf(r, "money");
    return d;
}

}  // namespace

LevelConfig& LevelConfig::Instance() {
    // The table is read once, at the first call.
    static LevelConfig config(CIni("level.txt"));
    return config;
}

LevelConfig::LevelConfig(const CIni& table) {
    AddLevel(table, "normal");
    AddLevel(table, "nightmare");
    AddLevel(table, "hell");
}

void LevelConfig::AddLevel(const CIni& table, const std::string& section) {
    std::vector<LevelData> list;
    if (const CSection* s = table.GetSection(section))
        for (const CRecord& r : s->GetRecords()) list.push_back(FromRecord(r));
    // A missing section still adds an empty list, so the later difficulties keep their numbers.
    m_levels.push_back(std::move(list));
}

const LevelData& LevelConfig::GetConfig(int difficulty, int battle) const {
    if (difficulty < 0 || difficulty >= static_cast<int>(m_levels.size())) return m_default;
    const std::vector<LevelData>& list = m_levels[static_cast<std::size_t>(difficulty)];
    // Battles count from 1: with 20 records, battles 0 and 21 both get the default record.
    if (battle < 1 || battle > static_cast<int>(list.size())) return m_default;
    return list[static_cast<std::size_t>(battle - 1)];
}
