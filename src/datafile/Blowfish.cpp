/*
 * Expands a key into the P-array and S-boxes that the inline cipher functions read.
 */
#include "datafile/Blowfish.h"

#include <cstring>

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
            // The key wraps around: three bytes k0 k1 k2 give the words k0k1k2k0, then k1k2k0k1.
            k = (k + 1) % keyLength;
        }
        p ^= word;
    }
    uint32_t l = 0;
    uint32_t r = 0;
    for (int i = 0; i < kBlowfishRounds + 2; i += 2) {
        // Each block enciphers the previous one under the tables replaced so far, so P must be
        // filled before the S-boxes.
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
