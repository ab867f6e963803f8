#include "screens/SlotBackup.h"

#include <cstdio>

#include <unistd.h>

#include "engine/FileUtils.h"

namespace {

// Whether anything stands at path, a link itself included.
bool Stands(const std::string& path) { return eng::FileUtils::present(path, true); }

// The name of backup n (0 the newest .. kSlotBackups - 1 the oldest) of the slot file at path.
std::string SlotBackupName(const std::string& path, int n) {
    return path + ".bak" + (n == 0 ? std::string() : std::to_string(n + 1));
}

}  // namespace

bool KeepSlotBackup(const std::string& path) {
    if (path.empty() || !Stands(path)) return false;
    const std::string oldest = SlotBackupName(path, kSlotBackups - 1);
    if (Stands(oldest) && ::unlink(oldest.c_str()) != 0) return false;
    for (int n = kSlotBackups - 2; n >= 0; --n) {
        const std::string name = SlotBackupName(path, n);
        if (Stands(name) && std::rename(name.c_str(), SlotBackupName(path, n + 1).c_str()) != 0) return false;
    }
    return std::rename(path.c_str(), SlotBackupName(path, 0).c_str()) == 0;
}
