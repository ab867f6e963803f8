// Several inputs in one frame on the world map: only the running screen answers them, so the last
// request the world map makes wins, and the screen the player ends on takes the next tap.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "support/TempDir.h"

namespace {

const char kPrefixPages[] =
    "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n"
    "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|Playtime=0:00:00\n"
    "@analytics_page@\tmap\n";

struct SameFrame {
    const char* name;
    const char* inputs;  // script lines with no frame between them
    const char* pages;   // what the game prints for them, the last page the screen the player ends on
};

// The screens asked for before the back key never run; the back key reaches the world map, which
// leaves for the save slots (a second back key in the frame repeats that request, which the router
// drops).
const SameFrame kCases[] = {
    {"close, classic, back",
     "tap 20 300          # close: the save slots\ntap 150 22          # classic\nkey back\n",
     "@analytics_page@\tsavedata\n@analytics_page@\tbattle\n@analytics_page@\tsavedata\n"},
    {"shop, classic, back",
     "tap 440 300         # shop\ntap 150 22          # classic\nkey back\n",
     "@analytics_page@\tshop\n@analytics_page@\tbattle\n@analytics_page@\tsavedata\n"},
    {"skills, classic, back",
     "tap 60 100          # skills\ntap 150 22          # classic\nkey back\n",
     "@analytics_page@\tskill\n@analytics_page@\tbattle\n@analytics_page@\tsavedata\n"},
    {"more cash, back, back",
     "tap 360 300         # more cash: the store, pushed\nkey back\nkey back\n",
     "@analytics_page@\tinapp\n@analytics_page@\tsavedata\n"},
};

TEST(HostSameFrame, OnlyTheRunningScreenAnswersAndTheLastRequestShows) {
    for (const SameFrame& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string script = std::string(kToTheWorldMap) + c.inputs +
                                   "frames 2\n"
                                   "expect @analytics_page@\\tsavedata\n"
                                   "tap 80 150          # the first slot: the slot screen takes it\n"
                                   "frames 2\n"
                                   "expect @analytics_page@\\tmap\n";
        const HostRun run = RunHost(dir, script);
        ASSERT_EQ(run.code, 0) << run.err << run.out;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, std::string(kPrefixPages) + c.pages +
                               "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|"
                               "BuyCount=0|Playtime=0:00:00\n@analytics_page@\tmap\n");
    }
}

}  // namespace
