// Decoding base64 text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Decodes standard base64, skipping white space; false on any other character or bad padding.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out);

}  // namespace eng
