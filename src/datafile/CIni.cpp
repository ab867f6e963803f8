/*
 * Reads a table as text and feeds it line by line to one CSection; when AddLine returns 0 at the
 * closing brace, the section is stored under its name and a fresh one begins.
 */
#include "datafile/CIni.h"

#include "datafile/TableFile.h"
#include "datafile/TextSplit.h"

#include <utility>

CIni::CIni(const char* fileName) {
    if (fileName == nullptr) {
        return;
    }
    std::string text;
    m_read = ReadTableText(std::string(fileName) + ".cpt", text);
    Parse(text);
}

CIni CIni::FromText(const std::string& text) {
    CIni table;
    table.Parse(text);
    return table;
}

CSection* CIni::GetSection(const std::string& name) {
    auto it = m_sections.find(name);
    return it == m_sections.end() ? nullptr : &it->second;
}

const CSection* CIni::GetSection(const std::string& name) const {
    auto it = m_sections.find(name);
    return it == m_sections.end() ? nullptr : &it->second;
}

void CIni::Parse(const std::string& text) {
    CSection current;
    ForEachPiece(text, "\n", [this, &current](std::string_view line) {
        if (current.AddLine(line) == 0) {
            std::string name = current.GetName();
            // A later section of the same name replaces the earlier one. The name was copied out
            // first because current is moved from here.
            m_sections.insert_or_assign(std::move(name), std::move(current));
            current = CSection();
        }
    });
}
