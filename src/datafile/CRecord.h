#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CSection;

// One table line: its comma-separated key=value pairs, with typed getters.
class CRecord {
public:
    // Parses line into pairs; the section being parsed is not kept.
    explicit CRecord(std::string_view line, const CSection* section = nullptr);

    // The key's value, or "" when absent.
    std::string ToString(const std::string& key) const;
    // The key's value as a decimal int (atoi rules, clamped to int); 0 when absent or not a number.
    int ToInt(const std::string& key) const;
    // The key's value by strtod; 0.0 when absent or not a number.
    double ToDouble(const std::string& key) const;
    // The value written a|b: first = a, second = b, each 0 when missing.
    void ToInt(const std::string& key, int& first, int& second) const;
    // The value written text|n: text and number, "" and 0 when missing.
    void ToStringAndInt(const std::string& key, std::string& text, int& number) const;

    // One key and its value.
    using Pair = std::pair<std::string, std::string>;

    // All pairs of the line, one per key, ordered by key.
    const std::vector<Pair>& GetPairs() const { return m_pairs; }

private:
    // The key's value, or null.
    const std::string* Find(std::string_view key) const;

    std::vector<Pair> m_pairs;
};
