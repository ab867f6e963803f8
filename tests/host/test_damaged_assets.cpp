// td-host on damaged copies of the built assets: what exists but is refused is named with the
// reason on standard error, a battle that cannot be built goes back to the world map with the save
// unchanged, and huge numbers in the tables are kept to what can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "HostRun.h"
#include "datafile/TableFile.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Battle 1 at Normal asked for twice from the world map; each time it goes back at once.
const std::string kBattleRefused = std::string(kToTheWorldMap) +
                                   "tap 150 22          # classic: battle 1 at Normal\n"
                                   "frames 3\n"
                                   "tap 150 22          # the world map takes the tap again\n"
                                   "frames 3\n";

const char kPagesOfTwoRefusals[] =
    "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n"
    "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|Playtime=0:00:00\n"
    "@analytics_page@\tmap\n@analytics_page@\tbattle\n@analytics_page@\tmap\n@analytics_page@\tbattle\n"
    "@analytics_page@\tmap\n";

// Keeps the first half of a file.
void CutToHalf(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }

// Writes a table as plain text: a size that is not a multiple of 8 is read unenciphered.
void WritePlainTable(const std::string& path, std::string text) {
    while (text.size() % 8 == 0) text += '\n';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The table with every group's "count=N" made "count=0".
std::string WithEveryCountZero(std::string text) {
    const std::string key = "count=";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size() + 1)) {
        const size_t digits = at + key.size();
        const size_t end = std::min(text.find_first_not_of("0123456789", digits), text.size());
        if (end > digits) text.replace(digits, end - digits, "0");
    }
    return text;
}

// Cuts one part out of a copied map: the text from `from` to the end of `to` after it.
void CutFromMap(const std::string& path, const std::string& from, const std::string& to) {
    std::string map = FileText(path);
    const size_t at = map.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    map.erase(at, map.find(to, at) + to.size() - at);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << map;
}

// A table's source with every occurrence of one text replaced.
std::string TableSource(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = FileText(std::string(TD_SOURCE_DIR) + "/assets/tables/" + name);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(HostDamagedAssets, RefusedFilesAtTheStartAreNamedWithTheReason) {
    const struct {
        const char* what;
        void (*damage)(const std::string& assets);
        std::string told;  // the start of the one line on standard error
    } cases[] = {
        {"a truncated image", [](const std::string& a) { fs::resize_file(a + "/background.png", 20); },
         "td-host: refused file: background.png (not decodable"},
        {"a directory for an image",
         [](const std::string& a) {
             fs::remove(a + "/background.png");
             fs::create_directory(a + "/background.png");
         },
         "td-host: refused file: background.png (not a regular file)\n"},
        {"a truncated sheet", [](const std::string& a) { CutToHalf(a + "/char.plist"); },
         "td-host: refused file: assets/char.plist ("},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string assets = CopyOfAssets(dir);
        c.damage(assets);
        const HostRun run = RunHost(dir, "frames 3\nexpect @analytics_page@\tmain\n", "--assets " + assets);
        EXPECT_EQ(run.code, 0) << c.what << run.err;
        EXPECT_EQ(run.err.rfind(c.told, 0), 0u) << c.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    }
}

// A battle whose map or stage table is refused is not played, not even as a win for a player with
// lives: the world map comes back, and the refused file is named with the reason.
TEST(HostDamagedAssets, ABattleWhoseFilesAreRefusedGoesBackToTheWorldMap) {
    const std::string stage = "/stage1.txt.cpt";
    const struct {
        const char* what;
        void (*damage)(const std::string& assets);
        std::string told;  // the start of each of the two lines on standard error
    } cases[] = {
        {"a truncated map", [](const std::string& a) { CutToHalf(a + "/level1.tmx"); },
         "td-host: refused file: assets/level1.tmx (not well-formed XML"},
        {"a stage table cut to half", [](const std::string& a) { CutToHalf(a + "/stage1.txt.cpt"); },
         "td-host: refused file: assets/stage1.txt.cpt (no wave)\n"},
        {"a stage table cut to whole blocks",
         [](const std::string& a) { fs::resize_file(a + "/stage1.txt.cpt", fs::file_size(a + "/stage1.txt.cpt") / 16 * 8); },
         "td-host: refused file: assets/stage1.txt.cpt ("},
        {"an empty stage table", [](const std::string& a) { fs::resize_file(a + "/stage1.txt.cpt", 0); },
         "td-host: refused file: assets/stage1.txt.cpt (empty)\n"},
        {"a stage table over the limit",
         [](const std::string& a) { fs::resize_file(a + "/stage1.txt.cpt", kMaxTableFileBytes + 1); },
         "td-host: refused file: assets/stage1.txt.cpt (larger than the limit of 16777216 bytes)\n"},
        {"a stage table without a wave",
         [](const std::string& a) { WritePlainTable(a + "/stage1.txt.cpt", "init {\nmoney=300,life=20\n}\n"); },
         "td-host: refused file: assets/stage1.txt.cpt (no wave)\n"},
        {"a stage table whose waves bring no enemy",
         [](const std::string& a) {
             const std::string text = FileText(std::string(TD_SOURCE_DIR) + "/assets/tables/stage1.txt");
             WritePlainTable(a + "/stage1.txt.cpt", WithEveryCountZero(text));
         },
         "td-host: refused file: assets/stage1.txt.cpt (no enemy in any wave)\n"},
        {"a map without its background layer",
         [](const std::string& a) { CutFromMap(a + "/level1.tmx", "<layer name=\"background\"", "</layer>"); },
         "td-host: refused file: assets/level1.tmx (no background layer)\n"},
        {"a map without its data file's name",
         [](const std::string& a) { CutFromMap(a + "/level1.tmx", "<property name=\"datafile\"", "/>"); },
         "td-host: refused file: assets/level1.tmx (no \"classic\" or \"datafile\" property)\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string assets = CopyOfAssets(dir);
        c.damage(assets);
        const HostRun run = RunHost(dir, kBattleRefused, "--assets " + assets);
        ASSERT_EQ(run.code, 0) << c.what << run.err << run.out;
        EXPECT_EQ(run.out, kPagesOfTwoRefusals) << c.what << ": no battle event";
        const size_t second = run.err.find('\n') + 1;
        EXPECT_EQ(run.err.rfind(c.told, 0), 0u) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.compare(second, std::string::npos, run.err, 0, second), 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.size(), 2 * second) << c.what << ": one line each time";
        CGStorageData slot;
        slot.SetFullFileName(dir.File("data/Save1.dat").c_str());
        ASSERT_TRUE(slot.Load()) << c.what;
        EXPECT_EQ(slot.battleResult.At(0).score, 0) << c.what << ": battle 1 stays open";
        EXPECT_EQ(slot.money.jewel, 0) << c.what << ": nothing paid";
    }
}

// Cells and positions of the 32-bit extremes are kept to what can show; the sanitizer build checks
// that nothing on the way overflows. An entrance beside the far one keeps the battle playable.
TEST(HostDamagedAssets, HugeCellsAndPositionsInTheTablesArePlayedThrough) {
    TempDir dir;
    const std::string assets = CopyOfAssets(dir);
    WritePlainTable(assets + "/stage1.txt.cpt",
                    TableSource("stage1.txt", "from=0|6,to=11|2",
                                "from=2147483647|-2147483648,to=-2147483648|2147483647\nfrom=0|6,to=11|2"));
    WritePlainTable(assets + "/worldmap.txt.cpt", TableSource("worldmap.txt", "x=20,y=165", "x=2147483647,y=-2147483648"));
    const HostRun run = RunHost(dir,
                                std::string(kToTheWorldMap) +
                                    "down 240 165        # the carousel dragged far both ways\n"
                                    "move 1e30 165\n"
                                    "move -1e30 165\n"
                                    "up -1e30 165\n"
                                    "frames 1\n"
                                    "tap 150 22          # classic: battle 1 at Normal\n"
                                    "frames 1\n"
                                    "expect @analytics_page@\\tbattle\n"
                                    "wait 1\n"
                                    "tap 240 160         # the help box\n"
                                    "wait 8              # the first wave's preview and its marks\n"
                                    "down 140 20         # a soldier dragged far off the screen\n"
                                    "move 1e30 -1e30\n"
                                    "up 1e30 -1e30\n"
                                    "wait 1\n",
                                "--assets " + assets);
    EXPECT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");
}

// Pictures that exist but cannot be drawn are named with their path and the reason once, when the
// map loads or the frame that needs them is drawn; a picture that is not there at all is missing.
TEST(HostDamagedAssets, RefusedPicturesAreNamedWhenTheyAreLoadedOrDrawn) {
    const struct {
        const char* what;
        void (*damage)(const std::string& assets);
        std::string told;  // the start of the one line on standard error
    } cases[] = {
        {"a missing tileset", [](const std::string& a) { fs::remove(a + "/tileset.png"); }, "td-host: missing file: tileset.png\n"},
        {"a random tileset", [](const std::string& a) { std::ofstream(a + "/tileset.png", std::ios::trunc) << std::string(300, 'x'); },
         "td-host: refused file: tileset.png (not a PNG image)\n"},
        {"a truncated tileset", [](const std::string& a) { CutToHalf(a + "/tileset.png"); },
         "td-host: refused file: assets/tileset.png (not decodable: "},
        {"a truncated unit sheet", [](const std::string& a) { CutToHalf(a + "/char.png"); },
         "td-host: refused file: assets/char.png (not decodable: "},
        {"a truncated digit sheet", [](const std::string& a) { CutToHalf(a + "/label.png"); },
         "td-host: refused file: assets/label.png (not decodable: "},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string assets = CopyOfAssets(dir);
        c.damage(assets);
        const HostRun run = RunHost(dir,
                                    std::string(kToTheWorldMap) +
                                        "tap 150 22          # classic: battle 1 at Normal\n"
                                        "frames 1\n"
                                        "expect @analytics_page@\\tbattle\n"
                                        "wait 1\n"
                                        "tap 240 160         # the help box\n"
                                        "wait 1\n"
                                        "shot first\n"
                                        "wait 1\n"
                                        "shot second\n",
                                    "--assets " + assets + " --shots " + dir.File("shots") + " --every 1000000");
        EXPECT_EQ(run.code, 0) << c.what << run.err << run.out;
        EXPECT_EQ(run.err.rfind(c.told, 0), 0u) << c.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_TRUE(fs::exists(dir.File("shots/second.png"))) << c.what;
    }
}

}  // namespace
