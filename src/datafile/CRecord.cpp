#include "datafile/CRecord.h"

#include "datafile/ClampedInt.h"
#include "datafile/TextSplit.h"

#include <cstdlib>
#include <vector>

CRecord::CRecord(const std::string& line, const CSection* /*section*/) {
    std::vector<std::string> pieces;
    std::vector<std::string> parts;
    Split(line, ",", pieces);
    for (const std::string& piece : pieces) {
        if (Split(piece, "=", parts) == 2) {
            m_pairs[parts[0]] = parts[1];
        }
    }
}

std::string CRecord::ToString(const std::string& key) const {
    auto it = m_pairs.find(key);
    return it == m_pairs.end() ? std::string() : it->second;
}

int CRecord::ToInt(const std::string& key) const {
    auto it = m_pairs.find(key);
    return it == m_pairs.end() ? 0 : ClampedAtoi(it->second.c_str());
}

double CRecord::ToDouble(const std::string& key) const {
    auto it = m_pairs.find(key);
    return it == m_pairs.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

void CRecord::ToInt(const std::string& key, int& first, int& second) const {
    first = 0;
    second = 0;
    std::vector<std::string> parts;
    int count = Split(ToString(key), "|", parts);
    if (count >= 1) {
        first = ClampedAtoi(parts[0].c_str());
    }
    if (count >= 2) {
        second = ClampedAtoi(parts[1].c_str());
    }
}

void CRecord::ToStringAndInt(const std::string& key, std::string& text, int& number) const {
    text.clear();
    number = 0;
    std::vector<std::string> parts;
    int count = Split(ToString(key), "|", parts);
    if (count >= 1) {
        text = parts[0];
    }
    if (count >= 2) {
        number = ClampedAtoi(parts[1].c_str());
    }
}
