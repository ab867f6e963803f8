#include "datafile/TableText.h"

#include "datafile/Crypt.h"
#include "datafile/TableKey.h"

#include <algorithm>
#include <climits>

namespace {

std::string TextUpToZero(const std::vector<unsigned char>& data, size_t length) {
    auto end = std::find(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length), 0);
    return std::string(data.begin(), end);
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
