// Decoding UTF-8 text into code points.
#pragma once

#include <string>

namespace eng {

/// The code points of UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(const std::string& text);

}  // namespace eng
