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

// One Feistel round on four independent blocks: a[k] takes F of b[k] and the round's P word.
TD_BLOWFISH_INLINE void Round4(const BlowfishState* s, uint32_t& a0, uint32_t& a1, uint32_t& a2, uint32_t& a3,
                               uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3, int i) {
    Round(s, a0, b0, i);
    Round(s, a1, b1, i);
    Round(s, a2, b2, i);
    Round(s, a3, b3, i);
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

// Deciphers four independent blocks (left[k], right[k]) in place. Their rounds interleave, so the
// table look-ups of one block overlap with those of the others.
TD_BLOWFISH_INLINE void Blowfish_Decrypt4(const BlowfishState* state, uint32_t left[4], uint32_t right[4]) {
    using blowfish_detail::Round4;
    const uint32_t p17 = state->P[17];
    uint32_t l0 = left[0] ^ p17, l1 = left[1] ^ p17, l2 = left[2] ^ p17, l3 = left[3] ^ p17;
    uint32_t r0 = right[0], r1 = right[1], r2 = right[2], r3 = right[3];
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 16);  Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 15);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 14);  Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 13);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 12);  Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 11);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 10);  Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 9);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 8);   Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 7);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 6);   Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 5);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 4);   Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 3);
    Round4(state, r0, r1, r2, r3, l0, l1, l2, l3, 2);   Round4(state, l0, l1, l2, l3, r0, r1, r2, r3, 1);
    const uint32_t p0 = state->P[0];
    left[0] = r0 ^ p0;  left[1] = r1 ^ p0;  left[2] = r2 ^ p0;  left[3] = r3 ^ p0;
    right[0] = l0;      right[1] = l1;      right[2] = l2;      right[3] = l3;
}
