#include "datafile/TableFile.h"

#include <cstdio>
#include <memory>

namespace {

bool IsPath(const std::string& name) {
    return name.find_first_of("/\\") != std::string::npos;
}

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& data) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        return false;
    }
    unsigned char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        data.insert(data.end(), chunk, chunk + got);
    }
    return !data.empty();
}

}  // namespace

bool ReadTableFile(const std::string& fileName, std::vector<unsigned char>& data) {
    data.clear();
    std::string path = IsPath(fileName) ? fileName : "assets/" + fileName;
    if (!ReadWholeFile(path, data)) {
        data.clear();
        return false;
    }
    return true;
}
