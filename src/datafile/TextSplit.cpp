#include "datafile/TextSplit.h"

namespace fund {

bool IsNotSpace(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r';
}

}  // namespace fund

namespace {

// text[begin, end) without its leading and trailing blanks.
std::string TrimRange(const std::string& text, size_t begin, size_t end) {
    while (begin < end && !fund::IsNotSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && !fund::IsNotSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

std::string Trim(const std::string& text) {
    return TrimRange(text, 0, text.size());
}

int Split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    pieces.clear();
    if (separator.empty()) {
        if (!text.empty()) {
            pieces.push_back(Trim(text));
        }
        return static_cast<int>(pieces.size());
    }
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t hit = text.find(separator, pos);
        size_t end = hit == std::string::npos ? text.size() : hit;
        if (end > pos) {
            pieces.push_back(TrimRange(text, pos, end));
        }
        if (hit == std::string::npos) {
            break;
        }
        pos = hit + separator.size();
    }
    return static_cast<int>(pieces.size());
}
