// Building and reading slot-file bytes at fixed offsets, independent of the code that writes them.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace slotbytes {

// Stores v little-endian in size bytes at offset.
inline void Put(std::vector<uint8_t>& b, size_t offset, uint32_t v, int size = 4) {
    for (int i = 0; i < size; ++i) b.at(offset + static_cast<size_t>(i)) = static_cast<uint8_t>(v >> (8 * i));
}

inline void PutFloat(std::vector<uint8_t>& b, size_t offset, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Put(b, offset, bits);
}

// A 5,900-byte image with the header and the soldier kinds 0..4 enabled and three open slots each.
inline std::vector<uint8_t> NewGame(uint32_t version = 0x1001) {
    std::vector<uint8_t> b(5900, 0);
    Put(b, 0, version);
    Put(b, 4, 0x43D67F92);
    for (size_t kind = 0; kind < 32; ++kind) Put(b, 216 + kind * 12, 3, 2);
    for (size_t kind = 0; kind < 5; ++kind) b[3708 + kind] = 1;
    return b;
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace slotbytes
