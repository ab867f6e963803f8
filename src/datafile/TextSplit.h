#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fund {

// False for the four blanks (space, tab, line feed, carriage return), true for every other byte.
inline bool IsNotSpace(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r';
}

}  // namespace fund

// The text without its leading and trailing blanks.
inline std::string_view TrimView(std::string_view text) {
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

// The string without its leading and trailing blanks.
std::string Trim(const std::string& text);

// Calls visit with each trimmed piece of text between separators, skipping pieces of length 0.
template <typename Visit>
void ForEachPiece(std::string_view text, std::string_view separator, Visit&& visit) {
    if (separator.empty()) {
        if (!text.empty()) {
            visit(TrimView(text));
        }
        return;
    }
    size_t pos = 0;
    for (;;) {
        size_t hit = separator.size() == 1 ? text.find(separator[0], pos) : text.find(separator, pos);
        size_t end = hit == std::string_view::npos ? text.size() : hit;
        if (end > pos) {
            visit(TrimView(text.substr(pos, end - pos)));
        }
        if (hit == std::string_view::npos) {
            return;
        }
        pos = hit + separator.size();
    }
}

// Fills pieces with the trimmed pieces of text between separators (empty ones skipped); their number.
int Split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
