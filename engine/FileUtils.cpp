/*
 * Resolves asset names to paths, reads files under a size limit and keeps a list of notices about
 * files that could not be used. Both readers open through openRegular and collect bytes through
 * readUpTo; readFile also records a notice on failure, while readPrefix only reports through its
 * error argument. Every note function formats one line and ends in record, which stores it and
 * calls the listener.
 */
#include "engine/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

FileUtils& FileUtils::shared() {
    // Never deleted, so destructors of static objects can still use it at process exit.
    static FileUtils* files = new FileUtils;
    return *files;
}

void FileUtils::setAssetRoot(const std::string& root) {
    // Trailing slashes go because fullPath adds its own: "data//" is kept as "data". A lone "/"
    // stays.
    assetRoot_ = root;
    while (assetRoot_.size() > 1 && assetRoot_.back() == '/') assetRoot_.pop_back();
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty() || name.front() == '/' || assetRoot_.empty()) return name;
    return assetRoot_ + "/" + name;
}

std::string FileUtils::removeHdSuffix(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "a.b/c-hd" has no extension and gives
    // "a.b/c". For "a-hd.png" the end is 4, and the three characters from 1 are cut.
    const std::size_t end = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? name.size() : dot;
    if (end < 3 || name.compare(end - 3, 3, "-hd") != 0) return name;
    return name.substr(0, end - 3) + name.substr(end);
}

namespace {

// Returns false so that a caller can report and fail in one expression; a null error is allowed.
bool fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

const char* const kNotRegular = "not a regular file";

std::string tooLarge(std::size_t limit) { return "larger than the limit of " + std::to_string(limit) + " bytes"; }

// Appends at most `count` bytes of the file; false on a read error.
bool readUpTo(std::FILE* file, std::size_t count, std::vector<std::uint8_t>& bytes) {
    std::uint8_t chunk[65536];
    while (bytes.size() < count) {
        const std::size_t want = std::min(sizeof chunk, count - bytes.size());
        const std::size_t n = std::fread(chunk, 1, want, file);
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A short read means end of file or an error, and ferror below tells them apart.
        if (n < want) break;
    }
    return !std::ferror(file);
}

}  // namespace

FileUtils::File FileUtils::openRegular(const std::string& path, std::string* error) {
    File none(nullptr, &std::fclose);
    // Non-blocking, so that opening a pipe does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(error, std::strerror(errno)), std::move(none);
    struct stat st;
    // Checks the open descriptor, not the path, so the type is that of the very file that will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, kNotRegular), std::move(none);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose closes both; on failure it is still
    // ours to close.
    File file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        fail(error, std::strerror(errno));
    }
    return file;
}

std::optional<std::vector<std::uint8_t>> FileUtils::readFile(const std::string& path, const char*, std::size_t limit,
                                                            std::string* error) {
    std::string why;
    const auto refuse = [&](const std::string& reason) {
        noteRefused(path, reason);
        fail(error, reason);
        return std::nullopt;
    };
    File file = openRegular(path, &why);
    if (!file) {
        noteUnread(path, path, why);
        return fail(error, why), std::nullopt;
    }
    struct stat st;
    // Rejects an oversized file before any of it is read into memory.
    if (::fstat(fileno(file.get()), &st) == 0 && static_cast<unsigned long long>(st.st_size) > limit)
        return refuse(tooLarge(limit));
    std::vector<std::uint8_t> bytes;
    // One byte past the limit tells a file that grew after its size was taken.
    if (!readUpTo(file.get(), limit == SIZE_MAX ? limit : limit + 1, bytes)) return refuse("read error");
    // With a limit of 10, up to 11 bytes are read, and an eleventh causes the refusal.
    if (bytes.size() > limit) return refuse(tooLarge(limit));
    return bytes;
}

std::optional<std::vector<std::uint8_t>> FileUtils::readPrefix(const std::string& path, std::size_t count,
                                                              std::string* error) {
    File file = openRegular(path, error);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!readUpTo(file.get(), count, bytes)) return fail(error, "read error"), std::nullopt;
    return bytes;
}

bool FileUtils::present(const std::string& path, bool linkItself) {
    struct stat st;
    // stat follows links and lstat does not, so a dangling link is present only with linkItself.
    return (linkItself ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) == 0;
}

bool FileUtils::exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void FileUtils::setWritableDirectory(const std::string& dir) {
    // An empty name becomes "./", which also keeps back() below valid.
    writable_ = dir.empty() ? "./" : dir;
    if (writable_.back() != '/') writable_ += '/';
}

void FileUtils::noteMissing(const std::string& name) {
    if (notice_) record("missing file: " + name);
}

void FileUtils::noteRefused(const std::string& name, const std::string& reason) {
    record("refused file: " + name + " (" + reason + ")");
}

void FileUtils::noteNotCredited(const std::string& path, const std::string& reason) {
    record("not credited: " + path + " (" + reason + ")");
}

void FileUtils::noteUnread(const std::string& name, const std::string& path, const std::string& reason) {
    // Decided by a fresh look at the path after the failed open.
    if (present(path))
        noteRefused(name, reason);
    else
        noteMissing(name);
}

void FileUtils::noteNotSaved(const std::string& path, const std::string& reason) {
    record("not saved: " + path + " (" + reason + ")");
}

void FileUtils::noteKeptAside(const std::string& path, const std::string& where, const std::string& reason) {
    record("kept aside: " + path + " as " + where + " (" + reason + ")");
}

void FileUtils::record(std::string notice) {
    // Stored before the listener runs, so notices() already includes it during the call.
    notices_.push_back(std::move(notice));
    if (listener_) listener_(notices_.back());
}

// Defaults come from the member initialisers in the class; the object stays in place, so
// references from shared() remain valid.
void FileUtils::reset() { *this = FileUtils(); }

}  // namespace eng
