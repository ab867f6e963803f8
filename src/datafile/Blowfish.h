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

// Runs the key schedule over keyLength (at least 1) key bytes, taken cyclically.
void Blowfish_Init(BlowfishState* state, const unsigned char* key, int keyLength);
// Enciphers the block (left, right) in place.
void Blowfish_Encrypt(const BlowfishState* state, uint32_t* left, uint32_t* right);
// Deciphers the block (left, right) in place.
void Blowfish_Decrypt(const BlowfishState* state, uint32_t* left, uint32_t* right);
