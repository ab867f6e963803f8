/*
 * Compares a difficulty from a table record with the highest one open in the save slot.
 */
#include "rules/LevelCondition.h"

#include "datafile/CRecord.h"
#include "rules/DifficultyName.h"
#include "state/CGStorageData.h"

bool LevelCondition::Load(const CRecord* record, int k) {
    if (!record) return false;
    const std::string key = "level" + std::to_string(k);
    difficulty = record->ToInt(key);
    // The text is tested, not the number, because 0 is a valid difficulty.
    return !record->ToString(key).empty();
}

std::string LevelCondition::GetDescribe() const { return Globaldef::DifficultyModeName(difficulty); }

bool LevelCondition::IsMeet() const { return CGStorageData::Instance().battleResult.GetMaxLevel() >= difficulty; }
