/*
 * Turns table text into an enciphered container and back, using one Blowfish state that SetKey
 * fills and the block loops use. Encrypt lays out text, CRC and length byte before enciphering;
 * Decrypt deciphers the blocks first and then lets CheckContainer judge the result. Plain halves
 * are big-endian and cipher halves little-endian, and both directions must keep that pairing to
 * remain inverse.
 */
#include "datafile/Crypt.h"

#include "datafile/ByteOrder.h"
#include "datafile/ContainerCheck.h"
#include "datafile/Crc16.h"

#include <climits>
#include <cstring>

using byteorder::LoadBig;
using byteorder::LoadLittle;
using byteorder::StoreBig;
using byteorder::StoreLittle;

namespace Crypt {

bf::bf() : m_state{} {}

bf::~bf() = default;

void bf::SetKey(const unsigned char* key, unsigned length) {
    int keyLength = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    Blowfish_Init(&m_state, key, keyLength);
}

int bf::GetEncryptLength(int n) const {
    // The bound keeps n + 3 + 7 within int: the largest accepted n gives exactly INT_MAX.
    if (n < 0 || n > INT_MAX - 10) {
        return -1;
    }
    // Rounds n + 3 up to a multiple of 8: n = 5 gives 15 / 8 * 8 = 8, and n = 6 gives 16.
    return (n + 3 + 7) / 8 * 8;
}

int bf::Decrypt(unsigned char* buffer, int length) {
    if (length == 0) {
        return 0;
    }
    if (length < 0 || length % 8 != 0 || buffer == nullptr) {
        return -1;
    }
    DecryptData(buffer, static_cast<unsigned>(length));
    int n = -1;
    // The buffer has been overwritten by now, so a caller that gets -1 from a failed check no
    // longer holds its enciphered input.
    return CheckContainer(buffer, length, n) == ContainerStatus::Ok ? n : -1;
}

void bf::Encrypt(const unsigned char* text, int n, unsigned char* out, int& length) {
    length = GetEncryptLength(n);
    if (length < 0 || out == nullptr || (n > 0 && text == nullptr)) {
        length = -1;
        return;
    }
    if (n > 0) {
        std::memcpy(out, text, static_cast<size_t>(n));
    }
    // The CRC covers the plain text, so it must be computed before EncryptData overwrites out.
    uint16_t crc = Crc16Xmodem(out, static_cast<size_t>(n));
    out[n] = static_cast<unsigned char>(crc >> 8);
    out[n + 1] = static_cast<unsigned char>(crc & 0xFF);
    // The remainder is enough for TextLength to recover n, because the padding is at most 7 bytes.
    out[length - 1] = static_cast<unsigned char>(n % 8);
    EncryptData(out, static_cast<unsigned>(length));
}

void bf::DecryptData(unsigned char* buffer, unsigned length) {
    // Four blocks at a time while they last (they are independent), then one at a time.
    unsigned i = 0;
    for (; i + 32 <= length; i += 32) {
        uint32_t l[4];
        uint32_t r[4];
        for (unsigned k = 0; k < 4; ++k) {
            l[k] = LoadLittle(buffer + i + 8 * k);
            r[k] = LoadLittle(buffer + i + 8 * k + 4);
        }
        Blowfish_Decrypt4(&m_state, l, r);
        for (unsigned k = 0; k < 4; ++k) {
            StoreBig(buffer + i + 8 * k, l[k]);
            StoreBig(buffer + i + 8 * k + 4, r[k]);
        }
    }
    for (; i + 8 <= length; i += 8) {
        uint32_t l = LoadLittle(buffer + i);
        uint32_t r = LoadLittle(buffer + i + 4);
        Blowfish_Decrypt(&m_state, &l, &r);
        StoreBig(buffer + i, l);
        StoreBig(buffer + i + 4, r);
    }
}

void bf::EncryptData(unsigned char* buffer, unsigned length) {
    for (unsigned i = 0; i + 8 <= length; i += 8) {
        uint32_t l = LoadBig(buffer + i);
        uint32_t r = LoadBig(buffer + i + 4);
        Blowfish_Encrypt(&m_state, &l, &r);
        StoreLittle(buffer + i, l);
        StoreLittle(buffer + i + 4, r);
    }
}

}  // namespace Crypt
