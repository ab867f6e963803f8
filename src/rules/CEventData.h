// The unlock events of "event.txt", checked against the open save slot.
#pragma once

#include <vector>

#include "rules/Event.h"

class CIni;

class CEventData {
public:
    // The events of the process (none until Load).
    static CEventData& Instance();

    // Appends every valid event of the named table ("event1", "event2", ... up to the first gap).
    void Load(const char* name);
    // Appends every valid event of a table.
    void Load(CIni& table);
    // Checks every event in order; when any changed the saved game, the slot is written.
    void Check();
    // The loaded events in table order.
    const std::vector<Event>& GetEvents() const { return m_events; }

private:
    std::vector<Event> m_events;
};
