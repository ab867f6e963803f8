/*
 * Starts the td-host program as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves. The tests expect 0 for a run that went through, 1 for an expect
 * that was not met, and 2 for a script, option, directory or picture that was refused. RunHost
 * takes the text of a script and adds the usual options, the audit among them; RunHostWith takes
 * the command line as it stands, and a few tests build the shell command themselves. Each test
 * works in a temporary directory of its own, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HostRun.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace {

// The last script line asks for text that is not printed, and the run still ends with 0: once the
// application has quit, the remaining lines are not carried out.
TEST(Host, BootsToTheMainMenuWalksToTheSlotsAndQuitsOnTheBackKey) {
    TempDir dir;
    // The doubled backslash puts a backslash and a t into the script, while other tests write a
    // real tab there; expect accepts both spellings. The output compared below holds real tabs.
    const HostRun run = RunHost(dir,
                                "# the splash, then the main menu\n"
                                "expect @analytics_page@\\tcompany\n"
                                "frames 2\n"
                                "expect @analytics_page@\\tmain\n"
                                "background\n"
                                "foreground\n"
                                "surface\n"
                                "purchase some.product 0\n"
                                "tap 240 140  # start\n"
                                "frames 1\n"
                                "expect @analytics_page@\\tsavedata\n"
                                "key back\n"
                                "wait 0.5\n"
                                "expect @analytics_page@\\tmain\n"
                                "key back\n"
                                "expect @cmd@\\texit\n"
                                "expect nothing printed after the exit\n");
    EXPECT_EQ(run.code, 0) << run.err;
    // The comparison is exact, so it also shows that background, foreground and surface print
    // nothing.
    EXPECT_EQ(run.out,
              "@analytics_page@\tcompany\n@analytics_page@\tmain\n"
              "@analytics_event@\tinapp,some.product,0\n"  // the store listens from the launch on
              "@analytics_page@\tsavedata\n@analytics_page@\tmain\n@cmd@\texit\n");
}

TEST(Host, FailedExpectAndScriptErrorsNameTheirLine) {
    TempDir dir;
    HostRun run = RunHost(dir, "frames 3\nexpect @analytics_page@\tmain\nexpect @analytics_page@\tmain\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
    // Lines printed in one stretch are checked in their order.
    run = RunHost(dir, "frames 3\nexpect @analytics_page@\tcompany\nexpect @analytics_page@\tmain\n");
    EXPECT_EQ(run.code, 0) << run.err;
    // The splash is printed before the main menu, so after main has matched, company lies behind
    // the point reached and is not looked at again.
    run = RunHost(dir, "frames 3\nexpect @analytics_page@\tmain\nexpect @analytics_page@\tcompany\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;

    // The commands are in turn without a count, short of a coordinate, with an unknown key,
    // unknown, with one argument too many and with a coordinate that is not a number. The valid
    // line before them must not run either, which the empty output shows.
    for (const char* bad : {"frames\n", "tap 1\n", "key home\n", "jump 3\n", "frames 2 3\n", "down 1 2 x\n"}) {
        run = RunHost(dir, std::string("frames 1\n") + bad);
        EXPECT_EQ(run.code, 2) << bad;
        EXPECT_NE(run.err.find("line 2"), std::string::npos) << bad << run.err;
        EXPECT_EQ(run.out, "") << "nothing runs before the script is read";
    }
    run = RunHost(dir, "frames 1\n", "--fps 0");
    EXPECT_EQ(run.code, 2);
}

TEST(Host, BadScriptsAndDataDirectoriesSayTheSystemsReason) {
    TempDir dir;
    const struct {
        const char* what;
        std::string args;
        std::string reason;
    } cases[] = {
        {"a directory as the script", dir.path().string(),
         "cannot read the script " + dir.path().string() + ": not a regular file"},
        {"a missing script", dir.File("none.txt"), "No such file or directory"},
        {"a data directory under a file", "--data " + dir.File("run.txt") + "/data " + dir.File("run.txt"), "Not a directory"},
    };
    // The table above only holds path names. The file has to exist before the loop, as the last
    // case uses it both as the script and as the parent of the data directory, which a plain file
    // cannot be.
    std::ofstream(dir.File("run.txt")) << "frames 1\n";
    for (const auto& c : cases) {
        const std::string cmd = std::string(TD_BINARY_DIR) + "/td-host " + c.args + " >" + dir.File("out") + " 2>" +
                                dir.File("err");
        const int status = std::system(cmd.c_str());
        // The status from system is encoded: WIFEXITED rules out an end by a signal before the
        // exit code is read.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.what;
        std::ifstream in(dir.File("err"));
        const std::string err((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
        // Exactly one line break means that the reason is told once and without the usage text.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
    }
}

// Each usage error is one line naming what is wrong, then the usage; nothing runs.
TEST(Host, BadOptionsAreNamedWithTheUsage) {
    TempDir dir;
    const struct {
        std::string args, message;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--bogus 3", "unknown option --bogus"},
        {"-x", "unknown option -x"},
        {"--fps", "--fps needs a value"},
        {"--fps 0", "bad value for --fps: 0"},
        {"--seed 3x", "bad value for --seed: 3x"},
        {"--data ''", "empty value for --data"},
        {"--shots ''", "empty value for --shots"},
        {"--assets ''", "empty value for --assets"},
        {"''", "empty script name"},
        {"a.txt b.txt", "only one script"},
    };
    for (const auto& c : cases) {
        // A good --data comes first, so the argument under test is the only thing wrong, and --fps
        // without a value is really the last word. The line goes through a shell, which turns ''
        // into an empty argument.
        const HostRun run = RunHostWith(dir, "--data " + dir.File("data") + " " + c.args);
        EXPECT_EQ(run.code, 2) << c.args;
        // Compares the whole first line, its line break included. Without a line break find gives
        // npos, npos + 1 wraps to 0 and the empty text fails the comparison.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "td-host: " + c.message + "\n") << c.args;
        EXPECT_NE(run.err.find("usage: td-host"), std::string::npos) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
    }
}

// An asset directory whose tables cannot be read is refused at the start, with the first reason.
TEST(Host, AssetsWithoutOneReadableTableAreRefused) {
    const struct {
        const char* what;
        void (*damage)(const std::filesystem::path& table);
        std::string reason;
    } cases[] = {
        {"none left", [](const std::filesystem::path& t) { std::filesystem::remove(t); }, "there is none"},
        {"all empty", [](const std::filesystem::path& t) { std::filesystem::resize_file(t, 0); }, ".txt.cpt: empty"},
        {"all directories",
         [](const std::filesystem::path& t) {
             // The file has to go first, since a directory cannot be created under a name that is
             // taken.
             std::filesystem::remove(t);
             std::filesystem::create_directory(t);
         },
         ".txt.cpt: not a regular file"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string assets = CopyOfAssets(dir);
        for (const auto& entry : std::filesystem::directory_iterator(assets)) {
            const std::string name = entry.path().filename().string();
            // The ending is 8 characters long, and the size check keeps size() - 8 from wrapping
            // below zero for short names. For "stage1.txt.cpt", 14 characters, the comparison
            // starts at 6.
            if (name.size() > 8 && name.compare(name.size() - 8, 8, ".txt.cpt") == 0) c.damage(entry.path());
        }
        const HostRun run = RunHost(dir, "frames 3\n", "--assets " + assets);
        EXPECT_EQ(run.code, 2) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
        // rfind from position 0 can only match at the very start, so this is a test for a prefix
        // that does not search the rest.
        EXPECT_EQ(run.err.rfind("td-host: none of the game's tables in " + assets + " can be read (", 0), 0u) << run.err;
        // The reason must end the parenthesis. Two of the reasons begin with the ending of the
        // file name, so it does not matter which table was met first.
        EXPECT_NE(run.err.find(c.reason + ")\n"), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    }
}

// Unlike the tables, a picture that is not there does not stop the start: the main menu is still
// reached and the exit code stays 0.
TEST(Host, MissingAssetFilesAreNamedOnStandardError) {
    TempDir dir;
    const std::string assets = CopyOfAssets(dir);
    std::filesystem::remove(assets + "/background.png");
    const HostRun run = RunHost(dir, "frames 3\nexpect @analytics_page@\tmain\n", "--assets " + assets);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "td-host: missing file: background.png\n");
}

}  // namespace

namespace {

// With --every 2, four frames give the pictures 2 and 4, numbered with six digits, and none for
// frame 1. Names with a slash or a leading dot end with 2, so a script cannot write outside the
// directory or make hidden files.
TEST(HostShots, ShotsAreWrittenEveryNFramesAndByNameAndUnsafeNamesAreRefused) {
    TempDir dir;
    const HostRun run = RunHost(dir, "frames 4\nshot menu-1\n", "--shots " + dir.File("shots") + " --every 2");
    EXPECT_EQ(run.code, 0) << run.err;
    for (const char* file : {"frame-000002.png", "frame-000004.png", "menu-1.png"})
        EXPECT_TRUE(std::ifstream(dir.File(std::string("shots/") + file)).good()) << file;
    EXPECT_FALSE(std::ifstream(dir.File("shots/frame-000001.png")).good());
    for (const char* bad : {"shot ../escape\n", "shot .hidden\n", "shot a/b\n"})
        EXPECT_EQ(RunHost(dir, bad, "--shots " + dir.File("shots")).code, 2) << bad;
}

// A shots directory that cannot be used is refused before anything runs, with the system's reason.
TEST(HostShots, AShotsDirectoryThatCannotBeWrittenIsRefusedAtTheStart) {
    TempDir dir;
    std::ofstream(dir.File("file")) << "x";
    // Whether a file can be made in /sys, as the host tries it; the reason when it cannot.
    const int fd = ::open("/sys/.td-test-probe", O_CREAT | O_EXCL | O_WRONLY, 0600);
    // errno is read straight after open, before another call can change it. An empty reason means
    // that the file could be made, for instance by a privileged user; the reason is asked for here
    // because it differs between systems.
    const std::string sysReason = fd < 0 ? std::strerror(errno) : "";
    // The comma keeps both calls under the if, so the probe is closed and removed only when it was
    // made.
    if (fd >= 0) ::close(fd), ::unlink("/sys/.td-test-probe");
    const struct {
        std::string shots, message;
    } cases[] = {
        {dir.File("file"), "cannot create the shots directory " + dir.File("file") + ": Not a directory"},
        {dir.File("file/sub"), "cannot create the shots directory " + dir.File("file/sub") + ": Not a directory"},
        {"/sys", "cannot write into the shots directory /sys: " + sysReason},
    };
    for (const auto& c : cases) {
        if (c.shots == "/sys" && sysReason.empty()) continue;  // a system where it can
        const HostRun run = RunHost(dir, "frames 3\n", "--shots " + c.shots);
        EXPECT_EQ(run.code, 2) << c.shots;
        EXPECT_EQ(run.err, "td-host: " + c.message + "\n") << c.shots;
        EXPECT_EQ(run.out, "") << c.shots;
    }
}

// The first picture that cannot be written stops the run with its reason; nothing runs after it.
TEST(HostShots, TheFirstFailedPictureStopsTheRun) {
    // In the first case frame 1 can be written, frame 2 meets the directory and frame 3 must not
    // appear. In the second, --every 100 is more than the four frames of the script, so only the
    // named pictures are attempted.
    const struct {
        const char* blocked;  // a directory standing where the picture goes
        const char* script;
        const char* args;
        const char* notAfter;  // a picture that would come after the failed one
    } cases[] = {
        {"frame-000002.png", "frames 4\n", "--every 1", "frame-000003.png"},
        {"menu.png", "frames 2\nshot menu\nframes 2\nshot after\n", "--every 100", "after.png"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // create_directories makes the shots directory on the way, so the host finds it usable at
        // the start and fails only at the blocked picture.
        std::filesystem::create_directories(dir.File("shots/") + c.blocked);
        const HostRun run = RunHost(dir, std::string(c.script) + "key back\n", "--shots " + dir.File("shots") + " " + c.args);
        EXPECT_EQ(run.code, 2) << c.blocked;
        // Drops the 4 characters of ".png": the message calls the picture frame-000002 or menu
        // first and gives the full path after it.
        const std::string name = std::string(c.blocked).substr(0, std::string(c.blocked).size() - 4);
        EXPECT_EQ(run.err.rfind("td-host: shot " + name + ": cannot write " + dir.File("shots/") + c.blocked, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("Is a directory\n"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("shots/") + c.notAfter)) << c.blocked;
        // The back key added to the script would quit the game and print the exit line, so its
        // absence shows that the script went no further.
        EXPECT_EQ(run.out.find("@cmd@\texit"), std::string::npos) << "the back key after it is not pressed";
    }
}

}  // namespace

namespace {

// The script name "-" stands for standard input. The same command runs three times on a rewritten
// in.txt and must end with 0 for a script that holds, 1 for an unmet expect and 2 for an unknown
// command.
TEST(HostStdin, AScriptOnStandardInputRunsLineByLine) {
    TempDir dir;
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the host is started on it.
    std::ofstream(dir.File("in.txt")) << "expect @analytics_page@\\tcompany\nframes 2\nexpect @analytics_page@\\tmain\n"
                                         "key back\nexpect @cmd@\\texit\n";
    const std::string cmd = std::string(TD_BINARY_DIR) + "/td-host --data " + dir.File("data") + " --time 1000 - <" +
                            dir.File("in.txt") + " >" + dir.File("out") + " 2>&1";
    int status = std::system(cmd.c_str());
    // A child that did not exit by itself counts as -1, which equals none of the expected codes.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    std::ofstream(dir.File("in.txt")) << "frames 1\nexpect nothing like this\n";
    status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    std::ofstream(dir.File("in.txt")) << "frames 1\nbogus\n";
    status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
}

// The audit's walk out comes at the end of the input, not after every line: taps typed one after
// another reach the screens the earlier ones opened.
TEST(HostStdin, WithTheAuditEachLineGoesOnFromWhereTheLastLeftTheGame) {
    TempDir dir;
    std::ofstream(dir.File("in.txt")) << "frames 3\ntap 240 140\nframes 2\ntap 80 150\nframes 2\n"
                                         "expect @analytics_page@\\tmap\n";
    // The arguments go through a shell, so the redirection at their end feeds the file to the
    // host. The audit is asked for by name, as RunHostWith does not add it.
    const HostRun run =
        RunHostWith(dir, "--audit --data " + dir.File("data") + " --time 1000 - <" + dir.File("in.txt"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("@analytics_page@\tmap\n"), std::string::npos) << run.out;
}

// The audit's walk out, which passes the slot screen and the main menu again and keeps playing
// time, leaves the data directory as a run without the audit leaves it, and tells nothing: the
// main menu's missing picture is named once, for the script's visit.
TEST(HostAudit, TheWalkOutLeavesTheDataDirectoryAsTheScriptLeftItAndPrintsNothing) {
    TempDir audited, plain;
    const std::string assets = CopyOfAssets(audited);
    std::filesystem::remove(assets + "/background.png");
    const std::string script = std::string(kToTheWorldMap) + "wait 3\n";
    const HostRun run = RunHost(audited, script, "--assets " + assets);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "td-host: missing file: background.png\n");

    std::ofstream(plain.File("run.txt")) << script;
    // The options are written out because RunHost would add the audit. Both runs read the same
    // copy of the assets, so the picture is missing for both and the audit is what sets them
    // apart.
    const HostRun plainRun =
        RunHostWith(plain, "--data " + plain.File("data") + " --time 1000 --assets " + assets + " " + plain.File("run.txt"));
    ASSERT_EQ(plainRun.code, 0);
    // The order in which directory_iterator gives entries is not specified, so the names are
    // sorted before two lists are compared.
    auto names = [](const std::string& data) {
        std::vector<std::string> list;
        for (const auto& entry : std::filesystem::directory_iterator(data)) list.push_back(entry.path().filename());
        std::sort(list.begin(), list.end());
        return list;
    };
    // Asserted before the contents: a file that only one run left would fail here, by name, and
    // not as a difference in bytes.
    ASSERT_EQ(names(audited.File("data")), names(plain.File("data")));
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the message on failure; only
    // the file's name is shown.
    for (const std::string& name : names(plain.File("data")))
        EXPECT_TRUE(FileText(audited.File("data/" + name)) == FileText(plain.File("data/" + name))) << name;
}

// A typo is named and skipped and the session reads on; it still ends with 2.
TEST(HostStdin, ABadLineIsNamedAndTheNextLinesStillRun) {
    TempDir dir;
    std::ofstream(dir.File("in.txt")) << "frames 3\ntap 1\nexpect @analytics_page@\\tmain\nfrmaes 2\nkey back\n"
                                         "expect @cmd@\\texit\n";
    const HostRun run = RunHostWith(dir, "--data " + dir.File("data") + " --time 1000 - <" + dir.File("in.txt"));
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "td-host: -: line 2: bad command: tap 1\ntd-host: -: line 4: bad command: frmaes 2\n");
    // The splash, the main menu and the exit all appear, so the good lines around the typos did
    // run, although the code is 2. A script given as a file is refused whole instead.
    EXPECT_EQ(run.out, "@analytics_page@\tcompany\n@analytics_page@\tmain\n@cmd@\texit\n");
}

}  // namespace

namespace {

// The same host is run without and with --readable. The plain form is the one tests and scripts
// match, so a remark from say must not show up in it.
TEST(Host, ReadableOutputSpellsOutTheCommandsAndShowsTheRemarks) {
    TempDir dir;
    const HostRun raw = RunHost(dir, "say hello\nframes 3\nkey back\n");
    EXPECT_EQ(raw.out, "@analytics_page@\tcompany\n@analytics_page@\tmain\n@cmd@\texit\n") << "say is for people";
    // The expect still names the raw line although the output is the readable one, so matching
    // does not depend on how lines are shown.
    const HostRun run = RunHost(dir,
                                "say Two screens, then out  # a remark\n"
                                "frames 3\nexpect @analytics_page@\\tmain\n"
                                "tap 240 40\n"  // review: the game's store page
                                "tap 240 140\nframes 2\ntap 80 150\nframes 2\nkey back\nframes 2\nkey back\nframes 2\n"
                                "key back\n",
                                "--readable");
    ASSERT_EQ(run.code, 0) << run.err;
    // The splash comes before the remark because it is printed at the launch, ahead of the first
    // command. The text behind # is dropped together with the spaces before it. The three back
    // keys lead from the world map to the slots, to the main menu and out.
    EXPECT_EQ(run.out,
              "  screen  company splash\n"
              "Two screens, then out\n"
              "  screen  main menu\n"
              "  store   the game's page in the platform's store (self)\n"
              "  screen  save slots\n"
              "  event   record Normal: Record=1, Battle=0, Jewel=0, EarnJewel=0, Kill=0, BuyCount=0, Playtime=0:00:00\n"
              "  screen  world map\n"
              "  screen  save slots\n"
              "  screen  main menu\n"
              "  exit    the application quits\n");
}

}  // namespace
