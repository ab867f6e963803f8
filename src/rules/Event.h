// One unlock event: its picture and text, its conditions and its result.
#pragma once

#include <string>

#include "rules/ConditionMgr.h"
#include "rules/EventResult.h"

class CSection;

class Event {
public:
    virtual ~Event() = default;

    // Reads the three records (texts, conditions, result); false when one is missing or the result is not valid.
    // A result with a skill hands the conditions' text to the skill table as its unlock hint.
    bool Load(CSection* section);
    // Applies the result when every condition holds; true when the saved game changed.
    bool Check() const;

    // The frame name of the event's picture.
    const std::string& GetFileName() const { return m_filename; }
    // The event's text with its line breaks.
    const std::string& GetInfo() const { return m_info; }
    // The conditions, in load order.
    const ConditionMgr& GetConditions() const { return m_conditions; }
    // What the event gives.
    const EventResult& GetResult() const { return m_result; }

private:
    std::string m_filename;
    std::string m_info;
    ConditionMgr m_conditions;
    EventResult m_result;
};
