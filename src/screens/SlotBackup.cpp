#include "screens/SlotBackup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"

namespace {

// Whether anything stands at path, a link itself included.
bool Stands(const std::string& path) { return eng::FileUtils::present(path, true); }

// The name of backup n of the slot file at path: 0 the newest (".bak"), then ".bak2" and on.
std::string SlotBackupName(const std::string& path, int n) {
    return path + ".bak" + (n == 0 ? std::string() : std::to_string(n + 1));
}

// Moves the backups one name on, from the first free name (or the oldest) back to the newest, so
// that the newest backup's name is free; the system's reason when a move fails, else empty. Only
// the first move can replace anything, so a failure loses no backup.
std::string MoveBackupsOn(const std::string& path) {
    int last = 0;
    while (last < kSlotBackups - 1 && Stands(SlotBackupName(path, last))) ++last;
    for (int n = last; n > 0; --n)
        if (std::rename(SlotBackupName(path, n - 1).c_str(), SlotBackupName(path, n).c_str()) != 0)
            return std::strerror(errno);
    return {};
}

}  // namespace

KeptSlot KeepSlotBackup(const std::string& path) {
    KeptSlot kept;
    if (path.empty() || !Stands(path)) return kept;
    kept.reason = MoveBackupsOn(path);
    if (kept.reason.empty()) {
        const std::string newest = SlotBackupName(path, 0);
        if (std::rename(path.c_str(), newest.c_str()) == 0) return {KeptSlot::Outcome::Backup, newest, {}};
        kept.reason = std::strerror(errno);
    }
    for (int n = kSlotBackups; n < kSlotBackupNames; ++n) {
        const std::string name = SlotBackupName(path, n);
        if (!Stands(name) && std::rename(path.c_str(), name.c_str()) == 0) {
            kept.outcome = KeptSlot::Outcome::Aside;
            kept.where = name;
            return kept;
        }
    }
    kept.outcome = KeptSlot::Outcome::NotKept;
    kept.where = path;
    return kept;
}
