/*
 * Times the stages between an enciphered table container and a parsed table: deciphering, the
 * checksum, parsing plain text, and deciphering with parsing together. Container enciphers
 * generated text with the table key to make the input, and all inputs are built before the timed
 * loops. When OpenSSL is available, its Blowfish runs over an identical container, so the two
 * decipher rates can be compared. Every benchmark reports bytes processed, which the library turns
 * into throughput.
 */
#include "datafile/ByteOrder.h"
#include "datafile/CIni.h"
#include "datafile/Crc16.h"
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"
#include "datafile/TableText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#if TD_HAVE_OPENSSL
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#endif

namespace {

constexpr size_t kContainerSize = 64 * 1024;

std::vector<unsigned char> Container(const std::string& text) {
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    int n = static_cast<int>(text.size());
    // The cipher gives the output size for n input bytes, and the buffer must have that size
    // before Encrypt writes into it.
    std::vector<unsigned char> out(static_cast<size_t>(cipher.GetEncryptLength(n)), 0);
    int length = 0;
    cipher.Encrypt(reinterpret_cast<const unsigned char*>(text.data()), n, out.data(), length);
    return out;
}

// A 64 KiB container: text of that size less its trailer.
std::vector<unsigned char> SixtyFourKiB() {
    // 65536 - 8 leaves 65528 characters of text, with 8 bytes for the trailer.
    return Container(std::string(kContainerSize - 8, 'x'));
}

// About 64 KiB of item-table text: numbered sections of comma-separated records.
std::string RealisticTable() {
    std::string text;
    // The size is tested before a section is added, and a section here is shorter than 200 bytes,
    // so the last one cannot take the text past 64 KiB.
    for (int i = 1; text.size() < kContainerSize - 200; ++i) {
        std::string n = std::to_string(i);
        text += "item" + n + " {\r\n";
        // The fields vary with i through different moduli, so sections differ: i = 100 gives type
        // 0, price 3700, attack 10|2, rate 9 and drop 15.
        text += "id=" + n + ",name=Item " + n + ",type=" + std::to_string(i % 5) +
                ",price=" + std::to_string(i * 37 % 5000) + ",icon=item" + n + ".png\r\n";
        text += "attack=" + std::to_string(i % 90) + "|" + std::to_string(i % 7) +
                ",range=0.5,rate=" + std::to_string(i % 13) + ",drop=" + std::to_string(i % 17) + "|200\r\n";
        text += "}\r\n";
    }
    return text;
}

void BM_Decipher_Own(benchmark::State& state) {
    std::vector<unsigned char> data = SixtyFourKiB();
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    for (auto _ : state) {
        // The buffer is not refilled between passes, so a later pass works on what the previous
        // one left; only the time matters, not the resulting text.
        cipher.DecryptData(data.data(), static_cast<unsigned>(data.size()));
        benchmark::DoNotOptimize(data.data());
        // Makes the compiler treat the buffer as read, so the writes of a pass cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Decipher_Own);

#if TD_HAVE_OPENSSL
using byteorder::LoadLittle;
using byteorder::StoreBig;

void BM_Decipher_OpenSSL(benchmark::State& state) {
    std::vector<unsigned char> data = SixtyFourKiB();
    BF_KEY key;
    // The key is set up once outside the loop, because Blowfish's key schedule costs hundreds of
    // block encryptions and would distort the rate.
    BF_set_key(&key, static_cast<int>(kTableKeyLength), TableKey());
    for (auto _ : state) {
        // Whole 8-byte blocks only; a shorter tail would be left as it is.
        for (size_t i = 0; i + 8 <= data.size(); i += 8) {
            BF_LONG block[2] = {LoadLittle(&data[i]), LoadLittle(&data[i + 4])};
            BF_decrypt(block, &key);
            StoreBig(&data[i], block[0]);
            StoreBig(&data[i + 4], block[1]);
        }
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Decipher_OpenSSL);
#endif

void BM_Crc16(benchmark::State& state) {
    const std::vector<unsigned char> data(kContainerSize, 0x5A);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Crc16Xmodem(data.data(), data.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Crc16);

void BM_TableParse(benchmark::State& state) {
    const std::string text = RealisticTable();
    for (auto _ : state) {
        CIni table = CIni::FromText(text);
        // RealisticTable numbers its sections from 1, so item1 is present, and looking it up makes
        // the parsed table count as used.
        benchmark::DoNotOptimize(table.GetSection("item1"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TableParse)->Unit(benchmark::kMicrosecond);

void BM_TableLoad(benchmark::State& state) {
    const std::vector<unsigned char> container = Container(RealisticTable());
    for (auto _ : state) {
        // The copy leaves the container unchanged for the next pass, whatever TableText does with
        // its argument. Its cost is part of the measured time.
        std::vector<unsigned char> data = container;
        CIni table = CIni::FromText(TableText(data));
        benchmark::DoNotOptimize(table.GetSection("item1"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(container.size()));
}
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
