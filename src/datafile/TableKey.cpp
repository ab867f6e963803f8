/*
 * Turns the hexadecimal key text given by the build into the bytes that key the table cipher.
 * TableKey runs ParseTableKey on first use and hands out the same array afterwards.
 */
#include "datafile/TableKey.h"

#include <array>

#ifndef TD_TABLE_KEY
#error "TD_TABLE_KEY must be defined by the build"
#endif

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

bool ParseTableKey(const char* hex, unsigned char key[kTableKeyLength]) {
    if (hex == nullptr) {
        return false;
    }
    // Digits collect in a local array so that a bad one halfway leaves the caller's key unchanged.
    std::array<unsigned char, kTableKeyLength> parsed{};
    for (size_t i = 0; i < 2 * kTableKeyLength; ++i) {
        // A short string stops here at its terminator, which is no digit, so nothing beyond it is
        // read.
        int digit = HexDigit(hex[i]);
        if (digit < 0) {
            return false;
        }
        // Two digits make a byte, the high one first: '3' then 'f' give 3, then (3 << 4) | 15 =
        // 63.
        parsed[i / 2] = static_cast<unsigned char>((parsed[i / 2] << 4) | digit);
    }
    if (hex[2 * kTableKeyLength] != '\0') {
        return false;
    }
    for (size_t i = 0; i < kTableKeyLength; ++i) {
        key[i] = parsed[i];
    }
    return true;
}

const unsigned char* TableKey() {
    static const std::array<unsigned char, kTableKeyLength> key = [] {
        std::array<unsigned char, kTableKeyLength> k{};
        ParseTableKey(TD_TABLE_KEY, k.data());
        return k;
    }();
    return key.data();
}
