// Line breaks written in table texts.
#pragma once

#include <string>

namespace Globaldef {

// Replaces every backslash followed by the letter n with a line break.
inline std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Globaldef
