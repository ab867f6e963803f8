// Keeping a slot file that does not load before a new game replaces it.
#pragma once

#include <string>

// The backups kept of one slot; the newest is the path followed by ".bak", older ones by ".bak2"
// and ".bak3".
constexpr int kSlotBackups = 3;

// Moves whatever stands at path (a file, or a directory, FIFO or link, never followed) to the
// newest backup's name. Each older backup moves one name on and the oldest is dropped first, so no
// backup replaces another. False when nothing stands at path or a name cannot be moved.
bool KeepSlotBackup(const std::string& path);
