/*
 * Builds paths in the engine's writable directory and saves whole files there through
 * WriteFileAtomic.
 */
#include "core/WritablePath.h"

#include "engine/FileUtils.h"
#include "util/AtomicFile.h"

std::string GetWritableFilePath(const std::string& name) {
    return eng::FileUtils::shared().writableDirectory() + name;
}

bool SaveWritableFile(const std::string& path, const void* data, size_t size) {
    eng::FileUtils& files = eng::FileUtils::shared();
    const std::string& dir = files.writableDirectory();
    // The path must start with the directory, be longer than it and hold no further slash: under
    // /data/, /data/a passes and /data/sub/a does not.
    const bool inWritable = path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
                            path.find('/', dir.size()) == std::string::npos;
    if (inWritable) RemoveAtomicTemporaries(path);
    std::string error;
    if (WriteFileAtomic(path, data, size, &error)) return true;
    files.noteNotSaved(path, error);
    return false;
}
