/*
 * Wraps the view-based trimming and splitting helpers for callers that need strings of their own.
 */
#include "datafile/TextSplit.h"

std::string Trim(const std::string& text) {
    return std::string(TrimView(text));
}

int Split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    pieces.clear();
    // Skipping goes by the untrimmed length: "a,,b" split at "," gives two pieces, "a, ,b" three
    // with an empty middle one.
    ForEachPiece(text, separator, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return static_cast<int>(pieces.size());
}
