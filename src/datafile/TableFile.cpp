#include "datafile/TableFile.h"

#include "engine/FileUtils.h"

#include <utility>

namespace {

bool IsPath(const std::string& name) {
    return name.find_first_of("/\\") != std::string::npos;
}

}  // namespace

bool ReadTableFile(const std::string& fileName, std::vector<unsigned char>& data) {
    data.clear();
    eng::FileUtils& files = eng::FileUtils::shared();
    const std::string path = IsPath(fileName) ? fileName : files.fullPath(eng::FileUtils::removeHdSuffix(fileName));
    std::optional<std::vector<std::uint8_t>> bytes = files.readFile(path, "rb", kMaxTableFileBytes);
    if (!bytes || bytes->empty()) {
        return false;
    }
    data.assign(bytes->begin(), bytes->end());
    return true;
}
