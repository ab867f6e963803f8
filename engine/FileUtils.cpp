#include "engine/FileUtils.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace eng {

FileUtils& FileUtils::shared() {
    static FileUtils* files = new FileUtils;
    return *files;
}

void FileUtils::setAssetRoot(const std::string& root) {
    assetRoot_ = root;
    while (assetRoot_.size() > 1 && assetRoot_.back() == '/') assetRoot_.pop_back();
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty() || name.front() == '/' || assetRoot_.empty()) return name;
    return assetRoot_ + "/" + name;
}

std::string FileUtils::removeHdSuffix(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    const std::size_t end = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? name.size() : dot;
    if (end < 3 || name.compare(end - 3, 3, "-hd") != 0) return name;
    return name.substr(0, end - 3) + name.substr(end);
}

std::optional<std::vector<std::uint8_t>> FileUtils::readFile(const std::string& path, const char* mode) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), mode ? mode : "rb"), &std::fclose);
    if (!file) {
        noteMissing(path);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool FileUtils::exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void FileUtils::setWritableDirectory(const std::string& dir) {
    writable_ = dir.empty() ? "./" : dir;
    if (writable_.back() != '/') writable_ += '/';
}

void FileUtils::noteMissing(const std::string& name) {
    if (notice_) notices_.push_back("missing file: " + name);
}

void FileUtils::reset() { *this = FileUtils(); }

}  // namespace eng
