#include "datafile/Blowfish.h"

#include <cstring>

namespace {

inline uint32_t Feistel(const BlowfishState* s, uint32_t x) {
    return ((s->S[0][x >> 24] + s->S[1][(x >> 16) & 0xFF]) ^ s->S[2][(x >> 8) & 0xFF]) +
           s->S[3][x & 0xFF];
}

}  // namespace

void Blowfish_Encrypt(const BlowfishState* state, uint32_t* left, uint32_t* right) {
    uint32_t l = *left ^ state->P[0];
    uint32_t r = *right;
    for (int i = 1; i <= kBlowfishRounds; i += 2) {
        r ^= Feistel(state, l) ^ state->P[i];
        l ^= Feistel(state, r) ^ state->P[i + 1];
    }
    *left = r ^ state->P[kBlowfishRounds + 1];
    *right = l;
}

void Blowfish_Decrypt(const BlowfishState* state, uint32_t* left, uint32_t* right) {
    uint32_t l = *left ^ state->P[kBlowfishRounds + 1];
    uint32_t r = *right;
    for (int i = kBlowfishRounds; i >= 1; i -= 2) {
        r ^= Feistel(state, l) ^ state->P[i];
        l ^= Feistel(state, r) ^ state->P[i - 1];
    }
    *left = r ^ state->P[0];
    *right = l;
}

void Blowfish_Init(BlowfishState* state, const unsigned char* key, int keyLength) {
    std::memcpy(state->P, kBlowfishInitP, sizeof state->P);
    std::memcpy(state->S, kBlowfishInitS, sizeof state->S);
    if (key == nullptr || keyLength < 1) {
        return;
    }
    int k = 0;
    for (uint32_t& p : state->P) {
        uint32_t word = 0;
        for (int b = 0; b < 4; ++b) {
            word = (word << 8) | key[k];
            k = (k + 1) % keyLength;
        }
        p ^= word;
    }
    uint32_t l = 0;
    uint32_t r = 0;
    for (int i = 0; i < kBlowfishRounds + 2; i += 2) {
        Blowfish_Encrypt(state, &l, &r);
        state->P[i] = l;
        state->P[i + 1] = r;
    }
    for (auto& box : state->S) {
        for (int i = 0; i < 256; i += 2) {
            Blowfish_Encrypt(state, &l, &r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
}
