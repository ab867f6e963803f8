#include "screens/SlotBackup.h"

#include <filesystem>
#include <system_error>

bool KeepSlotBackup(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::filesystem::rename(path, path + ".bak", ec);
    return !ec;
}
