// Replacing a file as a whole: the old file stays intact unless the new one is complete on disk.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes to a new temporary file of a unique name beside path (path, ".~partial-" and six
// letters or digits, created exclusively, so a link planted there is never followed), flushes it to
// disk and renames it over path. The file gets the permissions of a new file (read and write for
// all, less the process's file-creation mask), whatever those of the file it replaces were. On any
// failure path is left as it was, the temporary file is removed, the system's reason is put in
// error (when given) and false is returned.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* error = nullptr);

// Removes the temporary files that interrupted writes of path left beside it: regular files named
// exactly as WriteFileAtomic names them, mark included. Links, directories and every other name
// (a user's "Save1.dat.backup", the unmarked temporaries of older builds) stay; links are never
// followed. Returns how many were removed.
int RemoveAtomicTemporaries(const std::string& path);
