#include "datafile/Crc16.h"

#include <array>

namespace {

constexpr int kSlices = 8;

using Tables = std::array<std::array<uint16_t, 256>, kSlices>;

// tables[0][b] is the CRC step of byte b; tables[k][b] that of byte b followed by k zero bytes.
constexpr Tables MakeTables() {
    Tables tables{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        }
        tables[0][i] = static_cast<uint16_t>(crc);
    }
    for (int k = 1; k < kSlices; ++k) {
        for (unsigned i = 0; i < 256; ++i) {
            unsigned prev = tables[k - 1][i];
            tables[k][i] = static_cast<uint16_t>((prev << 8) ^ tables[0][prev >> 8]);
        }
    }
    return tables;
}

constexpr Tables kTables = MakeTables();

}  // namespace

uint16_t Crc16Xmodem(const unsigned char* data, size_t length) {
    const auto& t = kTables;
    unsigned crc = 0;
    size_t i = 0;
    // Eight bytes per step: the register joins the first two, each byte goes through the table
    // of its distance from the end of the step.
    for (; i + kSlices <= length; i += kSlices) {
        const unsigned char* p = data + i;
        crc = t[7][(crc >> 8) ^ p[0]] ^ t[6][(crc & 0xFF) ^ p[1]] ^ t[5][p[2]] ^ t[4][p[3]] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; i < length; ++i) {
        crc = ((crc << 8) & 0xFFFF) ^ t[0][(crc >> 8) ^ data[i]];
    }
    return static_cast<uint16_t>(crc);
}
