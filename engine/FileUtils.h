// Asset paths, whole-file reads, the writable directory and missing-file notices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// Where files are and how they are read.
class FileUtils {
public:
    /// The engine's file utilities; they live for the whole process.
    static FileUtils& shared();

    /// The directory assets resolve under ("assets" until set).
    const std::string& assetRoot() const { return assetRoot_; }
    void setAssetRoot(const std::string& root);
    /// The path of an asset: absolute names as they are, others under the asset root.
    std::string fullPath(const std::string& name) const;
    /// The name without a high-resolution suffix: "a-hd.png" gives "a.png".
    static std::string removeHdSuffix(const std::string& name);
    /// The most bytes readFile takes from one file unless told otherwise (64 MiB).
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    /// An open file, closed when dropped.
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    /// The whole file at `path` (read as bytes whatever the fopen `mode`), or nothing: a missing
    /// file is noted as missing; an existing one that cannot be read, is not a regular file, or
    /// holds more than `limit` bytes is noted as refused, with the reason also in `error` when
    /// given (a refusal for size names the limit).
    std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, const char* mode = "rb",
                                                      std::size_t limit = kMaxFileBytes, std::string* error = nullptr);
    /// The first `count` bytes of the regular file at `path` (fewer when it is shorter), or nothing;
    /// a missing file is not noted. For the files the game writes itself.
    static std::optional<std::vector<std::uint8_t>> readPrefix(const std::string& path, std::size_t count,
                                                               std::string* error = nullptr);
    /// The regular file at `path` opened for reading, or null (reason in `error` when given); never
    /// blocks on a pipe or a device.
    static File openRegular(const std::string& path, std::string* error = nullptr);
    /// Whether a regular file exists at `path`.
    static bool exists(const std::string& path);
    /// Whether anything (a file, a directory, a device) exists at `path`; with `linkItself`, a link
    /// counts as it stands, not as what it points at.
    static bool present(const std::string& path, bool linkItself = false);

    /// The directory for saved files; always ends with "/" ("./" until set).
    const std::string& writableDirectory() const { return writable_; }
    void setWritableDirectory(const std::string& dir);

    /// Whether a missing file is recorded as a notice (on until switched off).
    bool missingFileNotice() const { return notice_; }
    void setMissingFileNotice(bool on) { notice_ = on; }
    /// Records a notice for a missing file when the switch is on, and hands it to the listener.
    void noteMissing(const std::string& name);
    /// Records a notice for an existing file that a loader refused, with the loader's reason
    /// ("refused file: NAME (REASON)"); not subject to the missing-file switch.
    void noteRefused(const std::string& name, const std::string& reason);
    /// Records a notice for a purchase answer that could not be credited to the file that asked
    /// for it, with the reason ("not credited: PATH (REASON)"); not subject to the switch.
    void noteNotCredited(const std::string& path, const std::string& reason);
    /// Notes a file that could not be read: missing when nothing is at `path`, else refused with
    /// the reason; `name` is how the notice names it.
    void noteUnread(const std::string& name, const std::string& path, const std::string& reason);
    /// Records a notice for a file that could not be written, with the system's reason
    /// ("not saved: PATH (REASON)"); not subject to the missing-file switch.
    void noteNotSaved(const std::string& path, const std::string& reason);
    /// Records a notice for a file moved to another name than its usual one
    /// ("kept aside: PATH as WHERE (REASON)"); not subject to the missing-file switch.
    void noteKeptAside(const std::string& path, const std::string& where, const std::string& reason);
    /// Receives every notice as it is recorded (null: none).
    void setNoticeListener(std::function<void(const std::string& notice)> listener) { listener_ = std::move(listener); }
    /// The notices recorded so far, oldest first.
    const std::vector<std::string>& notices() const { return notices_; }
    /// Forgets the notices.
    void clearNotices() { notices_.clear(); }

    /// Back to the defaults: asset root "assets", writable "./", notice on, no notices, no listener.
    void reset();

private:
    void record(std::string notice);

    std::string assetRoot_ = "assets";
    std::string writable_ = "./";
    bool notice_ = true;
    std::vector<std::string> notices_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace eng
