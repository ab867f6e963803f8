/*
 * Pins down the encrypted container format: the text, its CRC with the high byte first, optional
 * padding, and a length byte at the very end. The fixture sets the key before each test; Make goes
 * through Encrypt, while Raw enciphers hand-built plain bytes so that a test can break one field
 * at a time. Decrypt works in place and returns the text length or -1, so the tests also look at
 * what it leaves in the buffer.
 */
#include "datafile/Crc16.h"
#include "datafile/Crypt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned char kKey[8] = {0x74, 0x64, 0x2d, 0x72, 0x75, 0x6c, 0x65, 0x73};

class Container : public ::testing::Test {
protected:
    // The fixture object is new for each test, and the key has to be set before any helper uses
    // the cipher.
    void SetUp() override { bf.SetKey(kKey, 8); }

    // The container of text, with the padding bytes preset to fill.
    std::vector<unsigned char> Make(const std::string& text, unsigned char fill = 0) {
        int n = static_cast<int>(text.size());
        // Encrypt writes into the caller's buffer, so the size is asked for first. The length it
        // reports back must agree with that size.
        std::vector<unsigned char> out(static_cast<size_t>(bf.GetEncryptLength(n)), fill);
        int length = 0;
        bf.Encrypt(reinterpret_cast<const unsigned char*>(text.data()), n, out.data(), length);
        EXPECT_EQ(length, static_cast<int>(out.size()));
        return out;
    }

    // A container whose plain form is plain (a multiple of 8 bytes), enciphered as is.
    std::vector<unsigned char> Raw(std::vector<unsigned char> plain) {
        // The parameter is a copy, so the caller's plain bytes stay as they were.
        bf.EncryptData(plain.data(), static_cast<unsigned>(plain.size()));
        return plain;
    }

    // Overwrites data with the deciphered bytes, even when it returns -1 for a bad length byte or
    // CRC.
    int Decrypt(std::vector<unsigned char>& data) {
        return bf.Decrypt(data.data(), static_cast<int>(data.size()));
    }

    Crypt::bf bf;
};

}  // namespace

TEST_F(Container, LengthRule) {
    // The size is the text plus 3 bytes, for CRC and length byte, rounded up to a multiple of 8.
    // So 5 + 3 = 8 still fits one block, while 6 + 3 = 9 needs 16 bytes.
    const int cases[][2] = {{0, 8},   {1, 8},   {5, 8},   {6, 16},  {13, 16},
                            {14, 24}, {21, 24}, {22, 32}, {29, 32}, {30, 40}};
    for (const auto& c : cases) {
        EXPECT_EQ(bf.GetEncryptLength(c[0]), c[1]) << c[0];
    }
    EXPECT_EQ(bf.GetEncryptLength(-1), -1);
}

TEST_F(Container, PlainLayoutOfEmptyFiveAndSixBytes) {
    std::vector<unsigned char> empty = Make("", 0xAA);
    bf.DecryptData(empty.data(), 8);
    // The CRC of no bytes is 0 and fills the first two places; the next five keep the fill value,
    // and the last byte is the length 0.
    EXPECT_EQ(empty, (std::vector<unsigned char>{0, 0, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0}));

    std::vector<unsigned char> five = Make("abcde");
    bf.DecryptData(five.data(), 8);
    // Five bytes of text, two of CRC and the length byte fill the block exactly, with no padding.
    uint16_t crc = Crc16Xmodem(five.data(), 5);
    EXPECT_EQ(five[5], crc >> 8);
    EXPECT_EQ(five[6], crc & 0xFF);
    EXPECT_EQ(five[7], 5);

    std::vector<unsigned char> six = Make("abcdef", 0x55);
    ASSERT_EQ(six.size(), 16u);
    bf.DecryptData(six.data(), 16);
    // The text takes bytes 0 to 5 and the CRC 6 and 7, so the padding is 8 to 14.
    for (int i = 8; i < 15; ++i) {
        EXPECT_EQ(six[i], 0x55) << i;
    }
    EXPECT_EQ(six[15], 6);
}

TEST_F(Container, RoundTripForEveryLength) {
    std::string text;
    for (int n = 0; n <= 40; ++n) {
        // The cast wraps at 256, so the padding changes with the length: n = 7 gives 259, stored
        // as 3.
        std::vector<unsigned char> data = Make(text, static_cast<unsigned char>(n * 37));
        ASSERT_EQ(Decrypt(data), n);
        EXPECT_EQ(std::string(data.begin(), data.begin() + n), text);
        // The text grows after the checks, so pass n sees exactly n characters. Every third one
        // gets 128 added to bring in bytes above 127.
        text.push_back(static_cast<char>('A' + n % 26 + (n % 3 == 0 ? 128 : 0)));
    }
}

TEST_F(Container, PaddingContentIsIgnored) {
    for (unsigned char fill : {0x00, 0xFF, 0x13}) {
        std::vector<unsigned char> data = Make("x=1", fill);
        EXPECT_EQ(Decrypt(data), 3);
        EXPECT_EQ(std::string(data.begin(), data.begin() + 3), "x=1");
    }
}

TEST_F(Container, BadLengthsLeaveBufferUntouched) {
    std::vector<unsigned char> data(16, 0x42);
    const std::vector<unsigned char> before = data;
    // An empty buffer is not an error and gives 0. The value -8 is a multiple of 8 and must be
    // refused for its sign.
    EXPECT_EQ(bf.Decrypt(data.data(), 0), 0);
    EXPECT_EQ(bf.Decrypt(data.data(), 4), -1);
    EXPECT_EQ(bf.Decrypt(data.data(), 12), -1);
    EXPECT_EQ(bf.Decrypt(data.data(), -8), -1);
    EXPECT_EQ(data, before);
}

TEST_F(Container, InvalidLengthByte) {
    // 6 and 7 are possible length bytes, but an 8-byte container has room for only 5 bytes of
    // text. Values of 8 and above are refused whatever the size.
    for (unsigned last : {6u, 7u, 8u, 200u, 255u}) {
        std::vector<unsigned char> data = Raw({0, 0, 0, 0, 0, 0, 0, static_cast<unsigned char>(last)});
        EXPECT_EQ(Decrypt(data), -1) << last;
        EXPECT_EQ(data[7], last) << "stays deciphered";
    }
    // A 16-byte container may carry a length byte of 6 or 7.
    std::vector<unsigned char> plain(16, 0);
    // The CRC starts from 0, so seven zero bytes have a CRC of 0. The zeros that follow them are
    // therefore a matching CRC, and only the length byte has to be set.
    plain[15] = 7;
    std::vector<unsigned char> data = Raw(plain);
    EXPECT_EQ(Decrypt(data), 7);
}

TEST_F(Container, CrcMismatch) {
    std::vector<unsigned char> data = Make("hello world");
    // Editing the plain form changes one letter and leaves the length byte and stored CRC intact,
    // so the CRC check alone must fail.
    bf.DecryptData(data.data(), 16);
    data[0] = 'j';
    bf.EncryptData(data.data(), 16);
    EXPECT_EQ(Decrypt(data), -1);
    EXPECT_EQ(data[0], 'j');
}

TEST_F(Container, OneCipherByteGarblesOnlyItsBlock) {
    std::string text(21, 'q');
    std::vector<unsigned char> data = Make(text);
    // The 21 characters make three blocks, and byte 9 lies in the middle one. The CRC and length
    // byte are in the third block and survive, so the failure comes from the changed text.
    data[9] ^= 0x01;
    EXPECT_EQ(Decrypt(data), -1);
    EXPECT_EQ(std::string(data.begin(), data.begin() + 8), text.substr(0, 8));
    EXPECT_NE(std::string(data.begin() + 8, data.begin() + 16), text.substr(8, 8));
    EXPECT_EQ(std::string(data.begin() + 16, data.begin() + 21), text.substr(16, 5));
}

TEST_F(Container, AnotherKeyFails) {
    std::vector<unsigned char> data = Make("key=value,other=2");
    const unsigned char other[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Crypt::bf wrong;
    wrong.SetKey(other, 8);
    EXPECT_EQ(wrong.Decrypt(data.data(), static_cast<int>(data.size())), -1);
}
