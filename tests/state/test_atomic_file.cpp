/*
 * Tests whole-file replacement on a real file system: contents, leftover names, planted links,
 * stale temporaries and permission bits. Each test works in temporary directories and compares the
 * full sorted listing, so an unexpected extra file fails it just as a missing one does. The file
 * utilities' settings and the process's umask are shared state, which the tests that change them
 * put back at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/WritablePath.h"
#include "engine/FileUtils.h"
#include "state/SlotBytes.h"
#include "support/TempDir.h"
#include "util/AtomicFile.h"

namespace {

// The names in the directory, sorted.
std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    // Directory iteration has no defined order. The sort is by byte value, so "Save1.dat" comes
    // before "options.dat".
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ReplacesWholeOrNotAtAllAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.File("options.dat");
    const uint8_t first[2] = {1, 0};
    ASSERT_TRUE(WriteFileAtomic(path, first, 2));
    EXPECT_EQ(slotbytes::ReadFile(path), (std::vector<uint8_t>{1, 0}));
    const uint8_t second[3] = {0, 1, 7};
    ASSERT_TRUE(WriteFileAtomic(path, second, 3));
    EXPECT_EQ(slotbytes::ReadFile(path), (std::vector<uint8_t>{0, 1, 7}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A directory in the way of a fixed temporary name must not stop the write.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_TRUE(WriteFileAtomic(path, first, 2));
    // Two bytes over three: the old third byte must not remain.
    EXPECT_EQ(slotbytes::ReadFile(path), (std::vector<uint8_t>{1, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp"));  // not ours: left alone
    // Removed so that the listing below shows only what the writes left.
    std::filesystem::remove(path + ".tmp");

    std::filesystem::create_directory(dir.File("slot"));  // a directory cannot be replaced by a file
    EXPECT_FALSE(WriteFileAtomic(dir.File("slot"), first, 2));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"options.dat", "slot"})) << "no temporary file is left";
    EXPECT_FALSE(WriteFileAtomic("", first, 2));
    // A missing parent directory makes the write fail.
    EXPECT_FALSE(WriteFileAtomic(dir.File("missing/options.dat"), first, 2));
}

TEST(AtomicFile, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
    for (const std::string name : {"Save1.dat", "options.dat"}) {
        TempDir dir, outside;
        const std::string victim = outside.File("victim");
        const uint8_t old[3] = {9, 9, 9};
        ASSERT_TRUE(WriteFileAtomic(victim, old, 3));
        const std::string path = dir.File(name);
        // Names a writer might open as they stand: a fixed suffix and two patterns whose X's were
        // not filled in. Opening one would write through the link into the victim.
        for (const char* planted : {".tmp", ".XXXXXX", ".~partial-XXXXXX"})
            std::filesystem::create_symlink(victim, path + planted);
        const uint8_t bytes[2] = {1, 2};
        ASSERT_TRUE(WriteFileAtomic(path, bytes, 2)) << name;
        EXPECT_EQ(slotbytes::ReadFile(path), (std::vector<uint8_t>{1, 2})) << name;
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << name;
        EXPECT_EQ(slotbytes::ReadFile(victim), (std::vector<uint8_t>{9, 9, 9})) << name << ": written through a link";
        // The three links remain and nothing else was added.
        EXPECT_EQ(Names(dir),
                  (std::vector<std::string>{name, name + ".XXXXXX", name + ".tmp", name + ".~partial-XXXXXX"}))
            << name;
    }
}

// The files the game keeps: an interrupted write's temporaries go with the next save of that file,
// only in the writable directory; a failed save is told with the system's reason.
TEST(AtomicFile, SavingAKeptFileRemovesItsStaleTemporariesInTheWritableDirectoryOnly) {
    TempDir dir, elsewhere;
    eng::FileUtils::shared().reset();
    eng::FileUtils::shared().setWritableDirectory(dir.path().string());
    // Both directories get the same three leftovers: one of the saved file, one of another file,
    // and one without the "~partial-" mark. Only the first may go, and only in the writable
    // directory.
    for (const TempDir* d : {&dir, &elsewhere})
        for (const char* name : {"options.dat.~partial-Ab12Cd", "Save1.dat.~partial-Ab12Cd", "options.dat.Ab12Cd"})
            std::ofstream(d->File(name)) << "left";
    const uint8_t bytes[2] = {1, 1};
    ASSERT_TRUE(SaveWritableFile(dir.File("options.dat"), bytes, 2));
    ASSERT_TRUE(SaveWritableFile(elsewhere.File("options.dat"), bytes, 2));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"Save1.dat.~partial-Ab12Cd", "options.dat", "options.dat.Ab12Cd"}));
    EXPECT_EQ(Names(elsewhere), (std::vector<std::string>{"Save1.dat.~partial-Ab12Cd", "options.dat",
                                                          "options.dat.Ab12Cd", "options.dat.~partial-Ab12Cd"}));

    EXPECT_FALSE(SaveWritableFile(dir.File("missing/options.dat"), bytes, 2));
    // Exactly one notice: the two successful saves add none.
    EXPECT_EQ(eng::FileUtils::shared().notices(),
              (std::vector<std::string>{"not saved: " + dir.File("missing/options.dat") + " (No such file or directory)"}));
    eng::FileUtils::shared().reset();
}

// The permission bits of the file at path.
mode_t Mode(const std::string& path) {
    // Cleared first, so a failed stat gives mode 0, not random bits.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(AtomicFile, AWrittenFileHasTheModeOfANewFileWhateverTheOneItReplacedHad) {
    // umask returns the former value only while setting a new one; it is kept here to be restored
    // after the loop.
    const mode_t before = ::umask(022);
    for (const mode_t mask : {022, 027, 077, 0}) {
        TempDir dir;
        ::umask(mask);
        const std::string path = dir.File("stage1.txt.cpt");
        const uint8_t bytes[1] = {1};
        ASSERT_TRUE(WriteFileAtomic(path, bytes, 1));
        // For example, mask 027 gives 0640 and mask 0 gives 0666.
        EXPECT_EQ(Mode(path), 0666 & ~mask) << std::oct << mask;
        ::chmod(path.c_str(), 0600);
        // The file was just made 0600, and the new one must not inherit that. With mask 077 both
        // modes are 0600, so the other masks carry this check.
        ASSERT_TRUE(WriteFileAtomic(path, bytes, 1));
        EXPECT_EQ(Mode(path), 0666 & ~mask) << std::oct << mask << ": over a private one";
    }
    ::umask(before);
}

}  // namespace
