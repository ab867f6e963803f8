/*
 * Collects a section's name and records from successive AddLine calls, then steps through the
 * records with a cursor that First resets.
 */
#include "datafile/CSection.h"

#include "datafile/TextSplit.h"

#include <utility>

CSection::CSection(std::string name) : m_name(std::move(name)) {}

const CRecord* CSection::First() {
    m_cursor = 0;
    return m_records.empty() ? nullptr : &m_records.front();
}

const CRecord* CSection::Next() {
    int count = static_cast<int>(m_records.size());
    // The cursor stops at count, so repeated calls past the end keep returning null.
    if (m_cursor < count) {
        ++m_cursor;
    }
    return m_cursor < count ? &m_records[static_cast<size_t>(m_cursor)] : nullptr;
}

int CSection::AddLine(std::string_view line) {
    if (line == "}") {
        return 0;
    }
    if (line.empty()) {
        return 1;
    }
    // An empty name means the header is still awaited, so lines before it that do not end in a
    // brace are skipped.
    if (!m_name.empty()) {
        m_records.emplace_back(line, this);
    } else if (line.back() == '{') {
        m_name = std::string(TrimView(line.substr(0, line.size() - 1)));
    }
    return 1;
}
