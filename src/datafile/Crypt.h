#pragma once

#include "datafile/Blowfish.h"

namespace Crypt {

// One keyed Blowfish cipher over the data-table container (text, CRC, padding, length byte).
class bf {
public:
    // An unkeyed cipher; SetKey must come first.
    bf();
    virtual ~bf();

    // Keys the cipher with the first length (at least 1) bytes of key.
    void SetKey(const unsigned char* key, unsigned length);
    // Container length for n >= 0 bytes of text (smallest multiple of 8 >= n + 3); -1 for n < 0.
    int GetEncryptLength(int n) const;
    // Deciphers a container in place: the text length, 0 for an empty buffer, -1 when invalid.
    int Decrypt(unsigned char* buffer, int length);
    // Writes the container of n bytes of text into out (room for GetEncryptLength(n)); sets length.
    void Encrypt(const unsigned char* text, int n, unsigned char* out, int& length);
    // Deciphers length/8 blocks in place: cipher halves little-endian, plain halves big-endian.
    void DecryptData(unsigned char* buffer, unsigned length);
    // Enciphers length/8 blocks in place: plain halves big-endian, cipher halves little-endian.
    void EncryptData(unsigned char* buffer, unsigned length);

private:
    BlowfishState m_state;
};

}  // namespace Crypt
