#include "datafile/TableText.h"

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

std::string TableText(std::vector<unsigned char>& data) {
    if (data.empty() || data.size() > static_cast<size_t>(INT_MAX)) {
        return std::string();
    }
    if (data.size() % 8 != 0) {
        return TextUpToZero(data, data.size());
    }
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    int n = cipher.Decrypt(data.data(), static_cast<int>(data.size()));
    return n > 0 ? TextUpToZero(data, static_cast<size_t>(n)) : std::string();
}
