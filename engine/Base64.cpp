/*
 * Turns base64 text into bytes in one pass, gathering four 6-bit digits into 24 bits and writing
 * three bytes. After a failure, out may hold the bytes decoded so far.
 */
#include "engine/Base64.h"

#include <cctype>

namespace eng {

namespace {

// The 6-bit value of a base64 digit, or -1.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = digitValue(c);
        // Once a '=' has been seen, only more '=' or white space may follow.
        if (value < 0 || padding > 0) return false;
        bits = (bits << 6) | uint32_t(value);
        if (++count == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover digit has 6 bits, too few for a byte. Missing padding is accepted.
    if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return false;
    if (count == 2) out.push_back(uint8_t(bits >> 4));
    // "TWE=" leaves 19, 22, 4, so bits is 79236 and the bytes are 77 and 97.
    if (count == 3) {
        out.push_back(uint8_t(bits >> 10));
        out.push_back(uint8_t(bits >> 2));
    }
    return true;
}

}  // namespace eng
