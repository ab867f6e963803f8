#include "util/AtomicFile.h"

#include <cstdio>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define TD_HAVE_FSYNC 1
#endif

namespace {

// Pushes the stream's data through to the storage device.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef TD_HAVE_FSYNC
    return fsync(fileno(file)) == 0;
#else
    return true;
#endif
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
    if (path.empty()) return false;
    const std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = FlushToDisk(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
