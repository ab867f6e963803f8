/*
 * Turns the raw bytes of a table file into text, choosing by size between plain text and an
 * enciphered container. For a container it keys a cipher with TableKey, deciphers the caller's
 * bytes in place and cuts the result at the first zero byte.
 */
#include "datafile/TableText.h"

#include "datafile/ContainerCheck.h"
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"

#include <climits>
#include <cstring>

namespace {

std::string TextUpToZero(const std::vector<unsigned char>& data, size_t length) {
    const void* zero = std::memchr(data.data(), 0, length);
    size_t end = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - data.data()) : length;
    return std::string(reinterpret_cast<const char*>(data.data()), end);
}

}  // namespace

std::string TableText(std::vector<unsigned char>& data, std::string* why) {
    if (data.empty() || data.size() > static_cast<size_t>(INT_MAX)) {
        if (why) *why = data.empty() ? "empty" : "too large";
        return std::string();
    }
    // The size alone decides: 13 bytes are read as plain text, 16 as a container.
    if (data.size() % 8 != 0) {
        return TextUpToZero(data, data.size());
    }
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    const int length = static_cast<int>(data.size());
    int n = cipher.Decrypt(data.data(), length);
    // Deciphered in place already: checking again tells what was wrong.
    if (n < 0 && why) *why = ContainerStatusText(CheckContainer(data.data(), length, n));
    // A text length of 0 and a failed check both give an empty string. The reason tells them
    // apart, and as it is written on failure alone, the caller should pass it in empty.
    return n > 0 ? TextUpToZero(data, static_cast<size_t>(n)) : std::string();
}
