// The conditions of one unlock event, in load order.
#pragma once

#include <string>
#include <vector>

#include "rules/Condition.h"
#include "util/stshared_ptr.h"

class CRecord;

class ConditionMgr {
public:
    using ConditionPtr = fund::stshared_ptr<Condition>;

    // Appends the map conditions "map1", "map2", ... then the skill conditions "skill1", ..., each up to its first gap.
    void Load(const CRecord* record);
    // Appends a condition and takes ownership of it; null is ignored.
    void AddCondition(Condition* condition);
    // True when every condition holds, also when there is none.
    bool IsMeet() const;
    // The non-empty condition texts joined by line breaks.
    std::string GetDescribe() const;
    // The number of conditions.
    size_t GetCount() const { return m_conditions.size(); }

private:
    std::vector<ConditionPtr> m_conditions;
};
