#pragma once

#include "datafile/CRecord.h"

#include <string>
#include <string_view>
#include <vector>

// One named table section: its records in file order and a read cursor.
class CSection {
public:
    // An empty section of the given name.
    explicit CSection(std::string name = std::string());

    // The section's name.
    const std::string& GetName() const { return m_name; }
    // The records in file order.
    const std::vector<CRecord>& GetRecords() const { return m_records; }
    // Resets the cursor to 0; the first record, or null when there is none.
    const CRecord* First();
    // Advances the cursor; the record there, or null once past the last.
    const CRecord* Next();
    // One parse step: 0 when line is "}" (the section is complete), 1 after handling any other line.
    int AddLine(std::string_view line);

private:
    std::string m_name;
    std::vector<CRecord> m_records;
    int m_cursor = 0;
};
