// Where the free edition keeps its save slots.
#pragma once

#include <string>

// The free edition's data directory (absolute, ending in "/"); empty when there is none.
const std::string& GetFreeEditionDir();
// Replaces the directory; a "/" is appended when missing. The empty text means there is none.
void SetFreeEditionDir(const std::string& dir);
