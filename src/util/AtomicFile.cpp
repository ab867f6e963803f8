#include "util/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary's name is the path followed by the mark and six letters or digits that the system
// chooses in place of the X's. The mark tells our temporaries from files a user keeps beside path.
constexpr char kTempMark[] = ".~partial-";
constexpr size_t kTempMarkLength = sizeof kTempMark - 1;
constexpr char kTempUnique[] = "XXXXXX";
constexpr size_t kTempUniqueLength = sizeof kTempUnique - 1;

// Writes every byte, going on after interrupted or partial writes.
bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The process's file-creation mask, read where the system shows it without changing it; else
// set and put back at once.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "Umask:") == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The permissions of a new file: read and write for all, less the file-creation mask.
mode_t NewFileMode() { return 0666 & ~CurrentUmask(); }

// Notes the reason of the first failure.
void Fail(std::string* error, int code) {
    if (error && error->empty()) *error = std::strerror(code);
}

// Whether name is base followed by the mark and six letters or digits.
bool IsTemporaryOf(const char* name, const std::string& base) {
    const size_t length = std::strlen(name);
    if (length != base.size() + kTempMarkLength + kTempUniqueLength ||
        base.compare(0, base.size(), name, base.size()) != 0 ||
        std::strncmp(name + base.size(), kTempMark, kTempMarkLength) != 0)
        return false;
    const char* unique = name + base.size() + kTempMarkLength;
    for (size_t i = 0; i < kTempUniqueLength; ++i) {
        const char c = unique[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* error) {
    if (error) error->clear();
    if (path.empty()) {
        Fail(error, ENOENT);
        return false;
    }
    std::string temp = path + kTempMark + kTempUnique;
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: never an existing name
    if (fd < 0) {
        Fail(error, errno);
        return false;
    }
    // The temporary is created private; the file gets the permissions a new file would.
    bool ok = ::fchmod(fd, NewFileMode()) == 0;
    if (!ok) Fail(error, errno);
    if (ok && !WriteAll(fd, static_cast<const unsigned char*>(data), size)) ok = false, Fail(error, errno);
    if (::fsync(fd) != 0) ok = false, Fail(error, errno);
    if (::close(fd) != 0) ok = false, Fail(error, errno);
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false, Fail(error, errno);
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

int RemoveAtomicTemporaries(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) return 0;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(dir.c_str()), &::closedir);
    if (!entries) return 0;
    const int dirFd = ::dirfd(entries.get());
    int removed = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!IsTemporaryOf(entry->d_name, base)) continue;
        struct stat st;
        // unlink never follows a link: at worst a name replaced meanwhile loses that name only.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            ::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    return removed;
}
