#pragma once

#include "datafile/CSection.h"

#include <map>
#include <string>

// One data table: its sections by name, read from an enciphered container.
class CIni {
public:
    // Opens, deciphers and parses the table fileName + ".cpt"; never fails (fewer or no sections;
    // a missing or refused file is noted).
    explicit CIni(const char* fileName);
    // A table parsed from already deciphered text.
    static CIni FromText(const std::string& text);

    // The section of exactly that name, or null; valid while this table lives.
    CSection* GetSection(const std::string& name);
    // The section of exactly that name, or null; valid while this table lives.
    const CSection* GetSection(const std::string& name) const;
    // All sections by name.
    const std::map<std::string, CSection>& GetSections() const { return m_sections; }
    // Whether a file was read and its text taken (it may still hold no section).
    bool IsRead() const { return m_read; }

private:
    CIni() = default;
    void Parse(const std::string& text);

    std::map<std::string, CSection> m_sections;
    bool m_read = false;
};
