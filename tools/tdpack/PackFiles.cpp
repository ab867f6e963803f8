#include "PackFiles.h"

#include "datafile/ContainerCheck.h"
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"

#include <climits>
#include <fstream>
#include <iterator>

namespace {

bool ReadBytes(const std::string& path, std::vector<unsigned char>& data) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool WriteBytes(const std::string& path, const unsigned char* data, size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(file.flush());
}

PackResult Failure(const std::string& path, const std::string& why) {
    return PackResult{1, path + ": " + why};
}

}  // namespace

PackResult PackFile(const std::string& in, const std::string& out, const unsigned char* key) {
    std::vector<unsigned char> text;
    if (!ReadBytes(in, text)) {
        return Failure(in, "cannot read");
    }
    if (text.size() > static_cast<size_t>(INT_MAX - 16)) {
        return Failure(in, "too large");
    }
    Crypt::bf cipher;
    cipher.SetKey(key, kTableKeyLength);
    int n = static_cast<int>(text.size());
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
    if (!ReadBytes(in, data)) {
        return Failure(in, "cannot read");
    }
    if (data.size() > static_cast<size_t>(INT_MAX)) {
        return Failure(in, "too large");
    }
    int length = static_cast<int>(data.size());
    if (length == 0 || length % 8 != 0) {
        return Failure(in, ContainerStatusText(ContainerStatus::BadLength));
    }
    Crypt::bf cipher;
    cipher.SetKey(key, kTableKeyLength);
    cipher.DecryptData(data.data(), static_cast<unsigned>(length));
    int n = -1;
    ContainerStatus status = CheckContainer(data.data(), length, n);
    if (status != ContainerStatus::Ok) {
        return Failure(in, ContainerStatusText(status));
    }
    if (!WriteBytes(out, data.data(), static_cast<size_t>(n))) {
        return Failure(out, "cannot write");
    }
    return PackResult{};
}
