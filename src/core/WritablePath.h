// Paths in the application's writable directory, and writing the files the game keeps there.
#pragma once

#include <cstddef>
#include <string>

// The engine's writable directory followed directly by the file name.
std::string GetWritableFilePath(const std::string& name);

// Writes a file the game keeps (a save slot, the options) as a whole. For a file directly in the
// writable directory the temporaries that interrupted writes of it left are removed first. A
// failure is told as a "not saved" notice with the system's reason, and false is returned.
bool SaveWritableFile(const std::string& path, const void* data, size_t size);
