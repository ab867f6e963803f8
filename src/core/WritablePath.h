// Paths in the application's writable directory.
#pragma once

#include <string>

// The engine's writable directory followed directly by the file name.
std::string GetWritableFilePath(const std::string& name);
