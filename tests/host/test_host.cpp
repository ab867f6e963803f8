#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "support/TempDir.h"

namespace {

TEST(Host, BootsToTheMainMenuWalksToTheSlotsAndQuitsOnTheBackKey) {
    TempDir dir;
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
    EXPECT_EQ(run.out,
              "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n"
              "@analytics_page@\tmain\n@cmd@\texit\n");
}

TEST(Host, FailedExpectAndScriptErrorsNameTheirLine) {
    TempDir dir;
    HostRun run = RunHost(dir, "frames 3\nexpect @analytics_page@\tmain\nexpect @analytics_page@\tmain\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;

    for (const char* bad : {"frames\n", "tap 1\n", "key home\n", "jump 3\n", "frames 2 3\n", "down 1 2 x\n"}) {
        run = RunHost(dir, std::string("frames 1\n") + bad);
        EXPECT_EQ(run.code, 2) << bad;
        EXPECT_NE(run.err.find("line 2"), std::string::npos) << bad << run.err;
        EXPECT_EQ(run.out, "") << "nothing runs before the script is read";
    }
    run = RunHost(dir, "frames 1\n", "--fps 0");
    EXPECT_EQ(run.code, 2);
}

}  // namespace

namespace {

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

}  // namespace

namespace {

TEST(HostStdin, AScriptOnStandardInputRunsLineByLine) {
    TempDir dir;
    std::ofstream(dir.File("in.txt")) << "expect @analytics_page@\\tcompany\nframes 2\nexpect @analytics_page@\\tmain\n"
                                         "key back\nexpect @cmd@\\texit\n";
    const std::string cmd = std::string(TD_BINARY_DIR) + "/td-host --data " + dir.File("data") + " --time 1000 - <" +
                            dir.File("in.txt") + " >" + dir.File("out") + " 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    std::ofstream(dir.File("in.txt")) << "frames 1\nexpect nothing like this\n";
    status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    std::ofstream(dir.File("in.txt")) << "frames 1\nbogus\n";
    status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
}

}  // namespace
