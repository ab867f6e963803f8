// Keeping a slot file that does not load before a new game replaces it.
#pragma once

#include <string>

// Renames the file at path to path + ".bak", replacing an older backup; false when there is no file.
bool KeepSlotBackup(const std::string& path);
