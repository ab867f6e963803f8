/*
 * Builds an event's conditions from numbered keys and answers for them together: Load fills the
 * list, then IsMeet and GetDescribe walk it in load order.
 */
#include "rules/ConditionMgr.h"

#include <memory>

#include "rules/MapCondition.h"
#include "rules/SkillCondition.h"

namespace {

// Appends conditions of one kind for k = 1, 2, ... until one is missing or not valid.
template <typename C>
void LoadNumbered(const CRecord* record, ConditionMgr& conditions) {
    for (int k = 1;; ++k) {
        auto condition = std::make_unique<C>();
        // A failed Load ends the scan, so with map1 and map3 present only map1 is taken; the
        // unique_ptr frees the rejected object.
        if (!condition->Load(record, k)) return;
        conditions.AddCondition(condition.release());
    }
}

}  // namespace

void ConditionMgr::Load(const CRecord* record) {
    if (!record) return;
    LoadNumbered<MapCondition>(record, *this);
    LoadNumbered<SkillCondition>(record, *this);
}

void ConditionMgr::AddCondition(Condition* condition) {
    if (condition) m_conditions.push_back(ConditionPtr(condition));
}

bool ConditionMgr::IsMeet() const {
    for (const ConditionPtr& condition : m_conditions) {
        if (!condition->IsMeet()) return false;
    }
    return true;
}

std::string ConditionMgr::GetDescribe() const {
    std::string text;
    for (const ConditionPtr& condition : m_conditions) {
        const std::string line = condition->GetDescribe();
        if (line.empty()) continue;
        // The break goes in only between texts, so skipped empty ones leave no blank line.
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}
