#include <gtest/gtest.h>

#include <filesystem>

#include "state/SlotBytes.h"
#include "support/TempDir.h"
#include "util/AtomicFile.h"

namespace {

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

    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(WriteFileAtomic(path, first, 2));
    EXPECT_EQ(slotbytes::ReadFile(path), (std::vector<uint8_t>{0, 1, 7}));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp"));  // not ours: left alone
    std::filesystem::remove(path + ".tmp");

    std::filesystem::create_directory(dir.File("slot"));  // a directory cannot be replaced by a file
    EXPECT_FALSE(WriteFileAtomic(dir.File("slot"), first, 2));
    EXPECT_FALSE(std::filesystem::exists(dir.File("slot.tmp")));
    EXPECT_FALSE(WriteFileAtomic("", first, 2));
    EXPECT_FALSE(WriteFileAtomic(dir.File("missing/options.dat"), first, 2));
}

}  // namespace
