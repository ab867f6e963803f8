/*
 * Keeps the table's events in a list and checks them against the saved game, marking the storage
 * dirty once after the pass if a check reported a change.
 */
#include "rules/CEventData.h"

#include <string>

#include "datafile/CIni.h"
#include "state/CGStorageData.h"

CEventData& CEventData::Instance() {
    static CEventData data;
    return data;
}

void CEventData::Load(const char* name) {
    CIni table(name);
    Load(table);
}

void CEventData::Load(CIni& table) {
    for (int n = 1;; ++n) {
        CSection* section = table.GetSection("event" + std::to_string(n));
        if (!section) return;
        Event event;
        // An event that fails to load is left out, but the numbering goes on to the next section.
        if (event.Load(section)) m_events.push_back(event);
    }
}

void CEventData::Check() {
    bool changed = false;
    // The call stands left of || so that it still runs after an earlier event has set changed.
    for (const Event& event : m_events) changed = event.Check() || changed;
    if (changed) CGStorageData::Instance().SetDirty(true);
}
