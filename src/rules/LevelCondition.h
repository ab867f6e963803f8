// Unlock condition: a difficulty open in the open slot.
#pragma once

#include "rules/Condition.h"

class CRecord;

class LevelCondition : public Condition {
public:
    // Reads key "level" + k as the difficulty; false when its text is empty.
    bool Load(const CRecord* record, int k);
    // "normal mode", "nightmare mode" or "hell mode".
    std::string GetDescribe() const override;
    // True when the highest open difficulty is at least this one.
    bool IsMeet() const override;

    int difficulty = 0;
};
