#pragma once

#include <cstdint>
#include <cstring>

// Loads and stores of 32-bit words in a fixed byte order, whatever the host's.
namespace byteorder {

// The word with its four bytes reversed.
inline uint32_t Reverse(uint32_t v) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap32(v);
#else
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
#endif
}

// The host's own word at p.
inline uint32_t LoadNative(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Stores v at p in the host's own order.
inline void StoreNative(unsigned char* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr bool kHostIsLittle = false;
#else
constexpr bool kHostIsLittle = true;
#endif

// The word at p, most significant byte first.
inline uint32_t LoadBig(const unsigned char* p) {
    return kHostIsLittle ? Reverse(LoadNative(p)) : LoadNative(p);
}

// The word at p, least significant byte first.
inline uint32_t LoadLittle(const unsigned char* p) {
    return kHostIsLittle ? LoadNative(p) : Reverse(LoadNative(p));
}

// Stores v at p, most significant byte first.
inline void StoreBig(unsigned char* p, uint32_t v) {
    StoreNative(p, kHostIsLittle ? Reverse(v) : v);
}

// Stores v at p, least significant byte first.
inline void StoreLittle(unsigned char* p, uint32_t v) {
    StoreNative(p, kHostIsLittle ? v : Reverse(v));
}

}  // namespace byteorder
