/*
 * Ties an unlock to a battle result of the open slot, shifting the table's mode to a zero-based
 * difficulty.
 */
#include "rules/MapCondition.h"

#include "datafile/CRecord.h"
#include "rules/DifficultyName.h"
#include "state/CGStorageData.h"

bool MapCondition::Load(const CRecord* record, int k) {
    if (!record) return false;
    int mode = 0;
    record->ToInt("map" + std::to_string(k), battle, mode);
    // "3|2" becomes battle 3 at difficulty 1, nightmare mode.
    difficulty = mode - 1;
    return battle > 0 && mode >= 1 && mode <= 3;
}

std::string MapCondition::GetDescribe() const {
    return "complete stage " + std::to_string(battle) + " in " + Globaldef::DifficultyModeName(difficulty);
}

bool MapCondition::IsMeet() const { return CGStorageData::Instance().battleResult.IsComplete(battle, difficulty); }
