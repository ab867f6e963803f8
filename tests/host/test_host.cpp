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
