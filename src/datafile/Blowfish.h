#pragma once

#include <cstdint>

// Number of Feistel rounds of the cipher.
constexpr int kBlowfishRounds = 16;

// The keyed state of one Blowfish cipher: the P-array and the four S-boxes.
struct BlowfishState {
    uint32_t P[kBlowfishRounds + 2];
    uint32_t S[4][256];
};

// The published initial P-array.
extern const uint32_t kBlowfishInitP[kBlowfishRounds + 2];
// The published initial S-boxes.
extern const uint32_t kBlowfishInitS[4][256];

#if defined(__GNUC__) || defined(__clang__)
#define TD_BLOWFISH_INLINE inline __attribute__((always_inline))
#else
#define TD_BLOWFISH_INLINE inline
#endif

// Runs the key schedule over keyLength (at least 1) key bytes, taken cyclically.
void Blowfish_Init(BlowfishState* state, const unsigned char* key, int keyLength);

namespace blowfish_detail {

// The round function F.
TD_BLOWFISH_INLINE uint32_t F(const BlowfishState* s, uint32_t x) {
    return ((s->S[0][x >> 24] + s->S[1][(x >> 16) & 0xFF]) ^ s->S[2][(x >> 8) & 0xFF]) +
           s->S[3][x & 0xFF];
}

// One Feistel round: a takes F of b and the round's P word.
TD_BLOWFISH_INLINE void Round(const BlowfishState* s, uint32_t& a, uint32_t b, int i) {
    a ^= F(s, b) ^ s->P[i];
}

}  // namespace blowfish_detail

// Enciphers the block (left, right) in place.
TD_BLOWFISH_INLINE void Blowfish_Encrypt(const BlowfishState* state, uint32_t* left, uint32_t* right) {
    using blowfish_detail::Round;
    uint32_t l = *left ^ state->P[0];
    uint32_t r = *right;
    Round(state, r, l, 1);   Round(state, l, r, 2);
    Round(state, r, l, 3);   Round(state, l, r, 4);
    Round(state, r, l, 5);   Round(state, l, r, 6);
    Round(state, r, l, 7);   Round(state, l, r, 8);
    Round(state, r, l, 9);   Round(state, l, r, 10);
    Round(state, r, l, 11);  Round(state, l, r, 12);
    Round(state, r, l, 13);  Round(state, l, r, 14);
    Round(state, r, l, 15);  Round(state, l, r, 16);
    *left = r ^ state->P[17];
    *right = l;
}

// Deciphers the block (left, right) in place.
TD_BLOWFISH_INLINE void Blowfish_Decrypt(const BlowfishState* state, uint32_t* left, uint32_t* right) {
    using blowfish_detail::Round;
    uint32_t l = *left ^ state->P[17];
    uint32_t r = *right;
    Round(state, r, l, 16);  Round(state, l, r, 15);
    Round(state, r, l, 14);  Round(state, l, r, 13);
    Round(state, r, l, 12);  Round(state, l, r, 11);
    Round(state, r, l, 10);  Round(state, l, r, 9);
    Round(state, r, l, 8);   Round(state, l, r, 7);
    Round(state, r, l, 6);   Round(state, l, r, 5);
    Round(state, r, l, 4);   Round(state, l, r, 3);
    Round(state, r, l, 2);   Round(state, l, r, 1);
    *left = r ^ state->P[0];
    *right = l;
}
