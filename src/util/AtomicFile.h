// Replacing a file as a whole: the old file stays intact unless the new one is complete on disk.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes to a new temporary file of a unique name beside path (created exclusively, so a
// link planted there is never followed), flushes it to disk and renames it over path. On any
// failure path is left as it was, the temporary file is removed and false is returned.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
