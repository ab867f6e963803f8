// Feeds arbitrary bytes to the table container and the table reader.
#include "datafile/CIni.h"
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"
#include "datafile/TableText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Walks every record of every section through each getter.
void Walk(CIni& table) {
    for (const auto& entry : table.GetSections()) {
        CSection* section = table.GetSection(entry.first);
        // First and Next move a position kept by the section itself, so one section cannot take
        // two nested walks.
        for (const CRecord* r = section->First(); r != nullptr; r = section->Next()) {
            for (const auto& pair : r->GetPairs()) {
                int a = 0, b = 0;
                std::string text;
                r->ToInt(pair.first, a, b);
                r->ToStringAndInt(pair.first, text, a);
                (void)r->ToInt(pair.first);
                (void)r->ToDouble(pair.first);
            }
        }
    }
}

// Enciphering then deciphering must give the text back.
void CheckRoundTrip(const uint8_t* data, size_t size) {
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    int n = static_cast<int>(size);
    // The 0xA5 fill keeps the buffer from starting out as zeros, which could hide bytes that
    // Encrypt leaves unwritten.
    std::vector<unsigned char> container(static_cast<size_t>(cipher.GetEncryptLength(n)), 0xA5);
    int length = 0;
    cipher.Encrypt(data, n, container.data(), length);
    // Decrypt works in place and returns the plain length, so the container then starts with the
    // original text. An empty input skips memcmp, since its data pointer may be null.
    if (cipher.Decrypt(container.data(), length) != n ||
        (n > 0 && std::memcmp(container.data(), data, size) != 0)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly 1 MiB still runs. The limit also keeps the cast of size to int in CheckRoundTrip
    // within range.
    if (size > (1u << 20)) {
        return 0;
    }
    std::vector<unsigned char> file(data, data + size);
    CIni fromFile = CIni::FromText(TableText(file));
    Walk(fromFile);
    CIni fromText = CIni::FromText(std::string(reinterpret_cast<const char*>(data), size));
    Walk(fromText);
    CheckRoundTrip(data, size);
    return 0;
}
