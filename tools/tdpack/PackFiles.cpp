/*
 * Converts between plain text and an enciphered container, reading the whole input into memory,
 * running the cipher over it and replacing the output in one step. Both directions take the key
 * from the caller and return the first failure as a result with code 1, prefixed with the path it
 * concerns. The output is written last, so an earlier failure leaves it untouched.
 */
#include "PackFiles.h"

#include "datafile/ContainerCheck.h"
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"

#include "engine/FileUtils.h"
#include "util/AtomicFile.h"

#include <climits>
#include <cstddef>

namespace {

// The whole regular file of at most limit bytes (its size is checked before it is read); false
// with the reason on failure.
bool ReadBytes(const std::string& path, std::size_t limit, std::vector<unsigned char>& data, std::string& why) {
    auto bytes = eng::FileUtils::shared().readFile(path, "rb", limit, &why);
    if (!bytes) {
        return false;
    }
    data.assign(bytes->begin(), bytes->end());
    return true;
}

// Replaces path as a whole: a failed write leaves no partial output and keeps the old one.
bool WriteBytes(const std::string& path, const unsigned char* data, size_t size) {
    return WriteFileAtomic(path, data, size);
}

PackResult Failure(const std::string& path, const std::string& why) {
    return PackResult{1, path + ": " + why};
}

}  // namespace

PackResult PackFile(const std::string& in, const std::string& out, const unsigned char* key) {
    std::vector<unsigned char> text;
    std::string why;
    // The cipher counts in int, so the cap keeps the cast of the size below exact and leaves 16
    // bytes of headroom for a container longer than its text.
    if (!ReadBytes(in, static_cast<size_t>(INT_MAX - 16), text, why)) {
        return Failure(in, "cannot read: " + why);
    }
    Crypt::bf cipher;
    cipher.SetKey(key, kTableKeyLength);
    int n = static_cast<int>(text.size());
    // Zeroed at full size and written whole, so a byte that Encrypt doesn't set goes out as 0.
    std::vector<unsigned char> container(static_cast<size_t>(cipher.GetEncryptLength(n)), 0);
    int length = 0;
    cipher.Encrypt(text.data(), n, container.data(), length);
    if (!WriteBytes(out, container.data(), container.size())) {
        return Failure(out, "cannot write");
    }
    return PackResult{};
}

PackResult UnpackFile(const std::string& in, const std::string& out, const unsigned char* key) {
    std::vector<unsigned char> data;
    std::string why;
    // INT_MAX rounded down to a multiple of 8, 2147483640: the longest run of whole blocks an int
    // can count.
    if (!ReadBytes(in, static_cast<size_t>(INT_MAX) & ~size_t{7}, data, why)) {
        return Failure(in, "cannot read: " + why);
    }
    int length = static_cast<int>(data.size());
    // The cipher works on 8-byte blocks, so an empty file or one of 20 bytes (remainder 4) is
    // refused before deciphering.
    if (length == 0 || length % 8 != 0) {
        return Failure(in, ContainerStatusText(ContainerStatus::BadLength));
    }
    Crypt::bf cipher;
    cipher.SetKey(key, kTableKeyLength);
    // Deciphers in place; the check then reads the plain bytes and sets n to the text length.
    cipher.DecryptData(data.data(), static_cast<unsigned>(length));
    int n = -1;
    ContainerStatus status = CheckContainer(data.data(), length, n);
    if (status != ContainerStatus::Ok) {
        return Failure(in, ContainerStatusText(status));
    }
    // Only the first n bytes are text; whatever follows them in the buffer is dropped.
    if (!WriteBytes(out, data.data(), static_cast<size_t>(n))) {
        return Failure(out, "cannot write");
    }
    return PackResult{};
}
