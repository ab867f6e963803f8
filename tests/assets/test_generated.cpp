// The committed generated files are what the generator makes from the committed sources: sheet
// descriptions, maps and sounds byte for byte, pictures by their size (their pixels depend on the
// font and compression libraries of the machine).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/TextureCache.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool SameFile(const fs::path& made, const fs::path& committed) {
    if (made.extension() != ".png") return Contents(made) == Contents(committed);
    eng::Size a, b;
    return eng::TextureCache::readPngSize(made.string(), a) && eng::TextureCache::readPngSize(committed.string(), b) &&
           a == b;
}
}  // namespace

TEST(AssetGenerated, CommittedArtMapsAndSoundsMatchAFreshGeneratorRun) {
    const fs::path generator = fs::path(TD_BINARY_DIR) / "artgen";
    if (!fs::exists(generator)) GTEST_SKIP() << "artgen is not built";
    const fs::path assets = fs::path(TD_SOURCE_DIR) / "assets";
    TempDir out;
    const std::string command = generator.string() + " " + (assets / "source").string() + " " + out.path().string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), out.path());
        EXPECT_TRUE(SameFile(entry.path(), assets / relative))
            << "assets/" << relative.string() << " is stale: run artgen and commit its output";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}
