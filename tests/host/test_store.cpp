// The in-app store over the world map, walked by td-host and checked by its output and the slot file.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "screens/StorePackage.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

// The script with every "PACKAGE" replaced by the package identifier.
std::string StoreScript(const std::string& package, const std::string& name = "store.txt") {
    std::string script = ScriptText(name);
    // The 7 is the length of "PACKAGE". The search goes on behind the inserted identifier, so it
    // is never searched itself.
    for (size_t at = script.find("PACKAGE"); at != std::string::npos; at = script.find("PACKAGE", at + package.size()))
        script.replace(at, 7, package);
    return script;
}

// The store's answer arrives twice within one launch, and the second must change nothing.
TEST(HostStore, APackBoughtOverTheWorldMapIsCreditedOnceAndTheMapStays) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const std::string script = StoreScript(GetPackageId());
    // Shows that the replacement took place and that the script asks for this pack; an empty
    // script stops here too.
    ASSERT_NE(script.find(pack), std::string::npos);
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    // Both answers are reported, as the two events ending in ",0" show, but only one box appears
    // between the request and them.
    EXPECT_EQ(run.out, "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n"
                       "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|"
                       "Playtime=0:00:00\n"
                       "@analytics_page@\tmap\n@analytics_page@\tinapp\n"
                       "@analytics_event@\tinapp," + pack + ",purchase\n" +
                       pack + "\t40 Jewels: PURCHASED\n"
                       "@analytics_event@\tinapp," + pack + ",0\n@analytics_event@\tinapp," + pack + ",0\n"
                       "@analytics_page@\tinapp\n@analytics_page@\tsavedata\n")
        << "one box; the store pops back to the map without a new page";

    CGStorageData slot;
    slot.SetFullFileName(FirstSlotPath(dir).c_str());
    ASSERT_TRUE(slot.Load());
    // A second credit would have made this 80.
    EXPECT_EQ(slot.money.jewel, 40) << "credited once and written";
    EXPECT_EQ(slot.purchase.purchased, 1);
}

// The request in one launch, the answer in the next: credited, written and shown once; the same
// answer delivered again in a third launch finds nothing waiting and is only reported.
TEST(HostStore, APackPaidAcrossARestartIsCreditedOnce) {
    // The three launches share this directory, so the request waiting for its answer can pass from
    // one to the next only through the files in it.
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const HostRun request = RunHost(dir, StoreScript(GetPackageId(), "store_request.txt"));
    ASSERT_EQ(request.code, 0) << request.err << request.out;
    const std::string box = pack + "\t40 Jewels: PURCHASED\n";
    // No answer has come in this launch, so no box may claim that the pack was paid.
    EXPECT_EQ(request.out.find(box), std::string::npos);

    const std::string answer = StoreScript(GetPackageId(), "store_answer.txt");
    const HostRun second = RunHost(dir, answer);
    ASSERT_EQ(second.code, 0) << second.err << second.out;
    // The box comes before the slots page, so the credit does not depend on the player opening the
    // slot. The record then shows Jewel=40 with EarnJewel=0: bought jewels are not counted as
    // earned.
    EXPECT_EQ(second.out, "@analytics_page@\tcompany\n@analytics_page@\tmain\n" + box +
                              "@analytics_event@\tinapp," + pack + ",0\n@analytics_page@\tsavedata\n"
                              "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=40|EarnJewel=0|Kill=0|"
                              "BuyCount=0|Playtime=0:00:00\n@analytics_page@\tmap\n")
        << "credited at once, before the slot is opened";

    const HostRun third = RunHost(dir, answer);
    ASSERT_EQ(third.code, 0) << third.err << third.out;
    // The script is the one the second launch ran; what differs is the data, where the request has
    // already been settled.
    EXPECT_EQ(third.out.find(box), std::string::npos) << "nothing waits any more";
    EXPECT_NE(third.out.find("@analytics_event@\tinapp," + pack + ",0\n"), std::string::npos) << "only reported";
    EXPECT_NE(third.out.find("|Jewel=40|"), std::string::npos) << third.out;

    CGStorageData slot;
    slot.SetFullFileName(FirstSlotPath(dir).c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.money.jewel, 40);
    // The request must be gone from the file as well, as one left there could be credited again by
    // a later answer.
    EXPECT_EQ(slot.purchase.requests.Count(pack), 0);
}

}  // namespace
