#include "datafile/TextSplit.h"

std::string_view TrimView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && !fund::IsNotSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && !fund::IsNotSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string Trim(const std::string& text) {
    return std::string(TrimView(text));
}

int Split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    pieces.clear();
    ForEachPiece(text, separator, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return static_cast<int>(pieces.size());
}
