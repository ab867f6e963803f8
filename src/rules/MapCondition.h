// Unlock condition: a battle won at a difficulty.
#pragma once

#include "rules/Condition.h"

class CRecord;

class MapCondition : public Condition {
public:
    // Reads key "map" + k written battle|mode (mode 1..3 = difficulty + 1); false when missing or not valid.
    bool Load(const CRecord* record, int k);
    // "complete stage <battle> in <difficulty> mode".
    std::string GetDescribe() const override;
    // True when the battle is won at the difficulty in the open slot.
    bool IsMeet() const override;

    int battle = 0;
    int difficulty = 0;
};
