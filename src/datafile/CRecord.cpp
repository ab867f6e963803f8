/*
 * Parses one line into a vector of pairs sorted by key, which the getters then search by halving.
 * The pieces are first gathered and sorted as views into the line, and just the surviving ones are
 * copied into strings, so the line need not outlive the constructor.
 */
#include "datafile/CRecord.h"

#include "datafile/ClampedInt.h"
#include "datafile/TextSplit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// One key=value piece of a line, still in the line's text, with its place in the line.
struct PieceView {
    std::string_view key;
    std::string_view value;
    size_t order;
};

// std::sort does not keep equal keys in their order, so the place in the line breaks the tie; the
// choice of the last duplicate rests on it.
bool KeyThenOrderBefore(const PieceView& a, const PieceView& b) {
    int byKey = a.key.compare(b.key);
    return byKey != 0 ? byKey < 0 : a.order < b.order;
}

bool KeyBefore(const CRecord::Pair& pair, std::string_view key) {
    return std::string_view(pair.first) < key;
}

}  // namespace

CRecord::CRecord(std::string_view line, const CSection* /*section*/) {
    // Scratch kept between records so that parsing a line allocates only its pairs.
    thread_local std::vector<PieceView> pieces;
    // Views left by the previous record point into a line that may be gone, so they are dropped
    // before anything reads them.
    pieces.clear();
    ForEachPiece(line, ",", [](std::string_view piece) {
        std::string_view parts[2];
        int count = 0;
        ForEachPiece(piece, "=", [&parts, &count](std::string_view part) {
            if (count < 2) {
                parts[count] = part;
            }
            // Counting goes on past the two stored parts so that a piece such as a=b=c is
            // recognised and dropped whole.
            ++count;
        });
        if (count == 2) {
            pieces.push_back({parts[0], parts[1], pieces.size()});
        }
    });
    // Ordered by key; of a key given more than once the last piece wins.
    std::sort(pieces.begin(), pieces.end(), KeyThenOrderBefore);
    m_pairs.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Equal keys are neighbours now, and the last of each run is kept: a=1,b=2,a=3 becomes
        // a=3, b=2.
        if (i + 1 == pieces.size() || pieces[i + 1].key != pieces[i].key) {
            m_pairs.emplace_back(std::string(pieces[i].key), std::string(pieces[i].value));
        }
    }
}

const std::string* CRecord::Find(std::string_view key) const {
    // This works because the constructor left m_pairs in the same order that KeyBefore tests; keys
    // must match exactly.
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key, KeyBefore);
    return it != m_pairs.end() && it->first == key ? &it->second : nullptr;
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
    // An absent key splits as an empty string. The value 7|9 gives 7 and 9, a lone 7 leaves second
    // at 0, and parts after the second are ignored.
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
