/*
 * Checks the block cipher and the CRC routine against fixed answers and against slower or
 * independent implementations. A BlowfishState must be filled by Blowfish_Init before the
 * half-block functions use it, and those change l and r in place, so one pair of variables carries
 * a value through encryption and back. The same vectors then go through Crypt::bf, which works on
 * byte buffers and lays its output out differently. When TD_HAVE_OPENSSL is set, random keys and
 * blocks are also compared with OpenSSL.
 */
#include "datafile/Blowfish.h"
#include "datafile/Crc16.h"
#include "datafile/Crypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if TD_HAVE_OPENSSL
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#endif

namespace {

struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published test vectors (8-byte keys), big-endian halves.
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
};

// Takes two digits at a time, so "0A1F" gives 0x0A and 0x1F. The i + 1 bound drops an odd last
// digit and makes an empty string give no bytes.
std::vector<unsigned char> Hex(const std::string& hex) {
    std::vector<unsigned char> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// The first byte becomes the highest: 01 23 45 67 gives 0x01234567. The casts come before the
// shifts because a byte of 0x80 or more, promoted to int, would not fit after a shift by 24.
uint32_t Big(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Bit at a time, straight from the polynomial: the reference for the table-driven CRC.
uint16_t BitwiseCrc16Xmodem(const unsigned char* data, size_t length) {
    unsigned crc = 0;
    for (size_t i = 0; i < length; ++i) {
        // The byte enters at bits 8 to 15, so its highest bit is the first one tested against
        // 0x8000.
        crc ^= unsigned(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        }
        // The shifts push old bits above bit 15. They don't disturb the eight steps, which test
        // only bit 15, but they must be gone before the value is returned or the next byte is
        // mixed in.
        crc &= 0xFFFF;
    }
    return static_cast<uint16_t>(crc);
}

}  // namespace

TEST(Blowfish, PublishedVectorsOnHalves) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        auto key = Hex(v.key);
        auto plain = Hex(v.plain);
        auto cipher = Hex(v.cipher);
        BlowfishState state;
        Blowfish_Init(&state, key.data(), static_cast<int>(key.size()));
        uint32_t l = Big(plain.data());
        uint32_t r = Big(plain.data() + 4);
        Blowfish_Encrypt(&state, &l, &r);
        EXPECT_EQ(l, Big(cipher.data()));
        EXPECT_EQ(r, Big(cipher.data() + 4));
        // Starts from the l and r that encryption just left, so this is a round trip as well as a
        // check of the inverse.
        Blowfish_Decrypt(&state, &l, &r);
        EXPECT_EQ(l, Big(plain.data()));
        EXPECT_EQ(r, Big(plain.data() + 4));
    }
}

TEST(Blowfish, BlockByteOrderReversesEachCipherHalf) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        auto key = Hex(v.key);
        auto plain = Hex(v.plain);
        auto cipher = Hex(v.cipher);
        // Only the output is reversed, four bytes at a time: 4EF99745 6198DD78 becomes 4597F94E
        // 78DD9861. The plain block keeps its order, so enciphering reads each half big-endian and
        // writes it little-endian, and deciphering has to do the opposite.
        std::vector<unsigned char> expected = {cipher[3], cipher[2], cipher[1], cipher[0],
                                               cipher[7], cipher[6], cipher[5], cipher[4]};
        Crypt::bf bf;
        bf.SetKey(key.data(), static_cast<unsigned>(key.size()));
        std::vector<unsigned char> block = plain;
        bf.EncryptData(block.data(), 8);
        EXPECT_EQ(block, expected);
        bf.DecryptData(block.data(), 8);
        EXPECT_EQ(block, plain);
    }
}

TEST(Crc16, MatchesBitwiseReferenceAtEveryLengthAndAlignment) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(2024);
    std::vector<unsigned char> data(300);
    for (auto& b : data) {
        b = static_cast<unsigned char>(rng());
    }
    // Eight offsets shift the start through each position within an 8-byte word. Lengths run from
    // 0 to the end of the buffer, that is 300 bytes at offset 0 and 293 at offset 7, so short
    // tails and long runs are both covered.
    for (size_t offset = 0; offset < 8; ++offset) {
        for (size_t length = 0; offset + length <= data.size(); ++length) {
            ASSERT_EQ(Crc16Xmodem(data.data() + offset, length), BitwiseCrc16Xmodem(data.data() + offset, length))
                << "offset " << offset << " length " << length;
        }
    }
}

TEST(Blowfish, ManyBlocksDecipherLikeOneBlockAtATime) {
    std::mt19937 rng(99);
    Crypt::bf bf;
    const unsigned char key[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    bf.SetKey(key, 8);
    // Blocks don't depend on each other, so one long call must equal many short ones. The counts
    // include zero, where the call gets a length of 0, and odd numbers that leave a remainder for
    // code that handles several blocks together.
    for (unsigned blocks = 0; blocks <= 11; ++blocks) {
        std::vector<unsigned char> whole(8 * blocks);
        for (auto& b : whole) {
            b = static_cast<unsigned char>(rng());
        }
        std::vector<unsigned char> single = whole;
        bf.DecryptData(whole.data(), static_cast<unsigned>(whole.size()));
        for (unsigned i = 0; i < blocks; ++i) {
            bf.DecryptData(single.data() + 8 * i, 8);
        }
        EXPECT_EQ(whole, single) << blocks << " blocks";
    }
}

TEST(Crc16, XmodemCheckValues) {
    const unsigned char check[] = "123456789";
    // The length is given as 9 because the array also holds the terminating zero.
    EXPECT_EQ(Crc16Xmodem(check, 9), 0x31C3);
    EXPECT_EQ(Crc16Xmodem(check, 0), 0x0000);
    const unsigned char a[] = "A";
    EXPECT_EQ(Crc16Xmodem(a, 1), 0x58E5);
}

#if TD_HAVE_OPENSSL
TEST(Blowfish, MatchesOpenSslOnRandomKeysAndBlocks) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        // Gives 1 to 56 bytes: a remainder of 0 becomes 1 and 55 becomes 56, the longest key
        // Blowfish defines.
        int keyLength = 1 + static_cast<int>(rng() % 56);
        std::vector<unsigned char> key(static_cast<size_t>(keyLength));
        for (auto& b : key) {
            b = static_cast<unsigned char>(rng());
        }
        BlowfishState ours;
        Blowfish_Init(&ours, key.data(), keyLength);
        BF_KEY theirs;
        BF_set_key(&theirs, keyLength, key.data());
        for (int block = 0; block < 20; ++block) {
            BF_LONG data[2] = {static_cast<BF_LONG>(rng()), static_cast<BF_LONG>(rng())};
            // The halves are copied before BF_encrypt overwrites data in place, so both ciphers
            // start from the same block.
            uint32_t l = data[0];
            uint32_t r = data[1];
            BF_encrypt(data, &theirs);
            Blowfish_Encrypt(&ours, &l, &r);
            ASSERT_EQ(l, data[0]);
            ASSERT_EQ(r, data[1]);
            BF_decrypt(data, &theirs);
            Blowfish_Decrypt(&ours, &l, &r);
            ASSERT_EQ(l, data[0]);
            ASSERT_EQ(r, data[1]);
        }
    }
}
#endif
