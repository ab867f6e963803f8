// The balance tool's command line, through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FakeTools.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace {

// The arguments pass through the shell, so quotes in args work: '' reaches the program as an empty
// argument.
ScriptRun Balance(const TempDir& dir, const std::string& args) {
    return RunCommand(dir, std::string(TD_BINARY_DIR) + "/balance " + args);
}

// From the launch to the world map on a new slot.
const char kToTheMap[] =
    "frames 3\nexpect @analytics_page@\\tmain\ntap 240 140\nframes 2\ntap 80 150\nframes 2\n"
    "expect @analytics_page@\\tmap\n";

// Compared in full with the tool's output, on standard error after a bad argument and on standard
// output for --help, so a change to the tool's usage text has to be made here too.
const char kUsage[] =
    "usage: balance [--seed N]\n"
    "       balance --record SCRIPT [--battles FIRST-LAST] [--time SECONDS] --out FILE\n";

TEST(BalanceCommand, BadUsageIsNamedBeforeAnythingPlaysOrIsWritten) {
    TempDir dir;
    std::ofstream(dir.File("map.txt")) << kToTheMap;
    std::filesystem::create_directory(dir.File("folder"));
    const std::string record = "--record " + dir.File("map.txt") + " ";
    // No case may create this file. It is not the file named "out" in the same directory, where
    // RunCommand catches standard output.
    const std::string out = dir.File("lines.txt");
    // The number cases cover text that is no number, a number with a tail (3x), a range that runs
    // backwards (9-3), ends outside 1 to 7 (3-40, 0-2) and a range without its dash (3). The path
    // cases fail for three different reasons: a missing directory, a directory in place of the
    // file, and a file used as a directory.
    const struct {
        std::string args, message;
    } cases[] = {
        {"--seed abc", "bad value for --seed: abc"},
        {"--seed 3x", "bad value for --seed: 3x"},
        {"--seed", "--seed needs a value"},
        {"--bogus", "unknown option --bogus"},
        {"table", "unexpected argument table"},
        {record, "--record needs --out FILE"},
        {"--out " + out, "--battles, --time and --out go with --record"},
        {record + "--out " + dir.File("missing/lines.txt"),
         "cannot write " + dir.File("missing/lines.txt") + ": No such file or directory"},
        {record + "--out " + dir.File("folder"), "cannot write " + dir.File("folder") + ": Is a directory"},
        {record + "--out " + dir.File("map.txt/lines.txt"), "cannot write " + dir.File("map.txt/lines.txt") + ": Not a directory"},
        {record + "--battles 9-3 --out " + out, "bad value for --battles: 9-3 (FIRST-LAST, from 1 to 7, FIRST not after LAST)"},
        {record + "--battles 3-40 --out " + out, "bad value for --battles: 3-40 (FIRST-LAST, from 1 to 7, FIRST not after LAST)"},
        {record + "--battles 0-2 --out " + out, "bad value for --battles: 0-2 (FIRST-LAST, from 1 to 7, FIRST not after LAST)"},
        {record + "--battles 3 --out " + out, "bad value for --battles: 3 (FIRST-LAST, from 1 to 7, FIRST not after LAST)"},
        {record + "--time -1 --out " + out, "bad value for --time: -1"},
        {"--record '' --out " + out, "empty value for --record"},
    };
    for (const auto& c : cases) {
        const ScriptRun run = Balance(dir, c.args);
        // Code 2 stands for bad usage; the test below expects 1 when a well-formed recording
        // fails.
        EXPECT_EQ(run.code, 2) << c.args;
        EXPECT_EQ(run.err, "balance: " + c.message + "\n" + kUsage) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
    }
    const ScriptRun help = Balance(dir, "--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, kUsage);
    EXPECT_EQ(help.err, "");
}

// A recording writes its lines only when every battle was won; they replay in td-host.
TEST(BalanceCommand, ARecordingWritesItsLinesOnlyWhenItSucceeds) {
    TempDir dir;
    std::ofstream(dir.File("map.txt")) << kToTheMap;
    std::ofstream(dir.File("menu.txt")) << "frames 3\n";  // ends on the main menu
    const std::string out = dir.File("lines.txt");
    // Old content is put in place first, so that the failed run can be seen to leave it alone.
    std::ofstream(out) << "old lines\n";
    // The arguments are valid, but the script stops on the main menu, so the failure comes only
    // once the game is playing.
    ScriptRun run = Balance(dir, "--record " + dir.File("menu.txt") + " --battles 1-1 --out " + out);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("balance: not on the world map\n"), std::string::npos) << run.err;
    EXPECT_EQ(FileText(out), "old lines\n") << "a failed recording keeps the file";

    run = Balance(dir, "--record " + dir.File("map.txt") + " --battles 1-1 --out " + out);
    // Stops here on failure, since the replay below is built from the recorded file.
    ASSERT_EQ(run.code, 0) << run.err;
    // The recorded lines begin on the world map, so the steps that lead there go in front of them.
    std::ofstream(dir.File("replay.txt")) << kToTheMap << FileText(out);
    // The host gets a data directory of its own under the test's scratch directory, because the
    // opening steps expect a new slot.
    const ScriptRun replay = RunCommand(dir, std::string(TD_BINARY_DIR) + "/td-host --data " + dir.File("data") +
                                                 " --time 1000 " + dir.File("replay.txt"));
    EXPECT_EQ(replay.code, 0) << replay.err;
    // A clean exit alone would not show that the battle took place; this event in the output names
    // battle 1.
    EXPECT_NE(replay.out.find("@analytics_event@\tbattle,classic,battle=1|level=0|"), std::string::npos) << replay.out;
}

}  // namespace
