#include "datafile/CRecord.h"

#include "datafile/ClampedInt.h"
#include "datafile/TextSplit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

CRecord::CRecord(std::string_view line, const CSection* /*section*/) {
    m_pairs.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
    ForEachPiece(line, ",", [this](std::string_view piece) {
        std::string_view parts[2];
        int count = 0;
        ForEachPiece(piece, "=", [&parts, &count](std::string_view part) {
            if (count < 2) {
                parts[count] = part;
            }
            ++count;
        });
        if (count == 2) {
            Set(parts[0], parts[1]);
        }
    });
}

namespace {

bool KeyBefore(const CRecord::Pair& pair, std::string_view key) {
    return std::string_view(pair.first) < key;
}

}  // namespace

const std::string* CRecord::Find(std::string_view key) const {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key, KeyBefore);
    return it != m_pairs.end() && it->first == key ? &it->second : nullptr;
}

void CRecord::Set(std::string_view key, std::string_view value) {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key, KeyBefore);
    if (it != m_pairs.end() && it->first == key) {
        it->second.assign(value);
    } else {
        m_pairs.emplace(it, std::string(key), std::string(value));
    }
}

std::string CRecord::ToString(const std::string& key) const {
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

int CRecord::ToInt(const std::string& key) const {
    const std::string* value = Find(key);
    return value ? ClampedAtoi(value->c_str()) : 0;
}

double CRecord::ToDouble(const std::string& key) const {
    const std::string* value = Find(key);
    return value ? std::strtod(value->c_str(), nullptr) : 0.0;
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
