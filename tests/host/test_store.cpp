// The in-app store over the world map, walked by td-host and checked by its output and the slot file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "state/StorePackage.h"
#include "support/TempDir.h"

namespace {

// The script with every "PACKAGE" replaced by the package identifier.
std::string StoreScript(const std::string& package, const std::string& name = "store.txt") {
    std::string script = ScriptText(name);
    for (size_t at = script.find("PACKAGE"); at != std::string::npos; at = script.find("PACKAGE", at + package.size()))
        script.replace(at, 7, package);
    return script;
}

// td-host runs on a disk that refuses to replace the file `name`: its first `count` replacements
// (every one when 0), or only those that keep a waiting purchase request.
class FailingWrites {
public:
    FailingWrites(const char* name, int count, bool onlyWaiting = false) : m_asan(Env("ASAN_OPTIONS")) {
        setenv("LD_PRELOAD", TD_WRITE_FAULT, 1);
        // The sanitizers' runtime accepts a library loaded before it.
        setenv("ASAN_OPTIONS", (m_asan + ":verify_asan_link_order=0").c_str(), 1);
        setenv("TD_FAIL_NAME", name, 1);
        if (count > 0) setenv("TD_FAIL_COUNT", std::to_string(count).c_str(), 1);
        if (onlyWaiting) setenv("TD_FAIL_WAITING", "1", 1);
    }
    ~FailingWrites() {
        for (const char* name : {"LD_PRELOAD", "TD_FAIL_NAME", "TD_FAIL_COUNT", "TD_FAIL_WAITING"}) unsetenv(name);
        if (m_asan.empty())
            unsetenv("ASAN_OPTIONS");
        else
            setenv("ASAN_OPTIONS", m_asan.c_str(), 1);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    static std::string Env(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "";
    }
    std::string m_asan;
};

CGStorageData SlotFile(const TempDir& dir, const char* name) {
    CGStorageData slot;
    slot.SetFullFileName((dir.File("data") + "/" + name).c_str());
    EXPECT_TRUE(slot.Load()) << name;
    return slot;
}

TEST(HostStore, APackBoughtOverTheWorldMapIsCreditedOnceAndTheMapStays) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const std::string script = StoreScript(GetPackageId());
    ASSERT_NE(script.find(pack), std::string::npos);
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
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
    EXPECT_EQ(slot.money.jewel, 40) << "credited once and written";
    EXPECT_EQ(slot.purchase.purchased, 1);
}

// The request in one launch, the answer in the next: credited, written and shown once; the same
// answer delivered again in a third launch finds nothing waiting and is only reported.
TEST(HostStore, APackPaidAcrossARestartIsCreditedOnce) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const HostRun request = RunHost(dir, StoreScript(GetPackageId(), "store_request.txt"));
    ASSERT_EQ(request.code, 0) << request.err << request.out;
    const std::string box = pack + "\t40 Jewels: PURCHASED\n";
    EXPECT_EQ(request.out.find(box), std::string::npos);

    const std::string answer = StoreScript(GetPackageId(), "store_answer.txt");
    const HostRun second = RunHost(dir, answer);
    ASSERT_EQ(second.code, 0) << second.err << second.out;
    EXPECT_EQ(second.out, "@analytics_page@\tcompany\n@analytics_page@\tmain\n" + box +
                              "@analytics_event@\tinapp," + pack + ",0\n@analytics_page@\tsavedata\n"
                              "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=40|EarnJewel=0|Kill=0|"
                              "BuyCount=0|Playtime=0:00:00\n@analytics_page@\tmap\n")
        << "credited at once, before the slot is opened";

    const HostRun third = RunHost(dir, answer);
    ASSERT_EQ(third.code, 0) << third.err << third.out;
    EXPECT_EQ(third.out.find(box), std::string::npos) << "nothing waits any more";
    EXPECT_NE(third.out.find("@analytics_event@\tinapp," + pack + ",0\n"), std::string::npos) << "only reported";
    EXPECT_NE(third.out.find("|Jewel=40|"), std::string::npos) << third.out;

    CGStorageData slot;
    slot.SetFullFileName(FirstSlotPath(dir).c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.money.jewel, 40);
    EXPECT_EQ(slot.purchase.requests.Count(pack), 0);
}

// A pack tapped while the slot file cannot take its request: the store says so and the platform is
// not asked. After a restart nothing waits and nothing is missing: the platform's answer finds no
// request, and the pack bought again is credited once.
TEST(HostStore, ARequestThatCannotBeWrittenIsNotSent) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    {
        const FailingWrites disk("Save1.dat", 0, true);
        const HostRun run = RunHost(dir, StoreScript(GetPackageId(), "store_unsaved.txt"));
        ASSERT_EQ(run.code, 0) << run.err << run.out;
        EXPECT_NE(run.err.find("td-host: not saved: " + dir.File("data") + "/Save1.dat (No space left on device)"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_EQ(SlotFile(dir, "Save1.dat").purchase.requests.Count(pack), 0) << "nothing kept, nothing sent";

    const std::string box = pack + "\t40 Jewels: PURCHASED\n";
    const HostRun answer = RunHost(dir, StoreScript(GetPackageId(), "store_answer.txt"));
    ASSERT_EQ(answer.code, 0) << answer.err << answer.out;
    EXPECT_EQ(answer.out.find(box), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("|Jewel=0|"), std::string::npos) << answer.out;

    const HostRun bought = RunHost(dir, StoreScript(GetPackageId()));
    ASSERT_EQ(bought.code, 0) << bought.err << bought.out;
    EXPECT_NE(bought.out.find(box), std::string::npos) << bought.out;
    EXPECT_EQ(SlotFile(dir, "Save1.dat").money.jewel, 40);
}

// The same pack asked for by slot 2 and then by slot 1: the platform's first answer goes to slot 2,
// which asked first, although slot 1 is open; the second answer, in the next launch, to slot 1.
TEST(HostStore, AnswersAreCreditedInTheOrderTheSlotsAsked) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const HostRun first = RunHost(dir, StoreScript(GetPackageId(), "store_two_slots.txt"));
    ASSERT_EQ(first.code, 0) << first.err << first.out;
    EXPECT_EQ(SlotFile(dir, "Save2.dat").money.jewel, 40) << "the slot that asked first";
    EXPECT_EQ(SlotFile(dir, "Save2.dat").purchase.requests.Count(pack), 0);
    EXPECT_EQ(SlotFile(dir, "Save1.dat").money.jewel, 0);
    EXPECT_EQ(SlotFile(dir, "Save1.dat").purchase.requests.Count(pack), 1) << "still waiting for its answer";

    const HostRun second = RunHost(dir, StoreScript(GetPackageId(), "store_answer.txt"));
    ASSERT_EQ(second.code, 0) << second.err << second.out;
    EXPECT_NE(second.out.find(pack + "\t40 Jewels: PURCHASED\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Record=1|Battle=0|Jewel=40|"), std::string::npos) << second.out;
    EXPECT_EQ(SlotFile(dir, "Save1.dat").purchase.requests.Count(pack), 0);
    EXPECT_EQ(SlotFile(dir, "Save2.dat").money.jewel, 40) << "credited once";
}

// A slot imported from the free edition, whose store record is full of that edition's requests and
// stray entries: none of them takes the room of a request made here, so all five packs are bought.
TEST(HostStore, AfterAnImportEveryPackCanBeBought) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("free"));
    CGStorageData lite;
    lite.SetFullFileName((dir.File("free") + "/Save1.dat").c_str());
    for (int n = 1; n <= CPurchaseRequests::kEntries; ++n)
        ASSERT_TRUE(lite.purchase.requests.Add(n <= kPacks ? "org.td.defence.free." + std::to_string(n)
                                                           : "stray\x01" + std::to_string(n)));
    ASSERT_TRUE(lite.SetDirty(true));
    const HostRun run =
        RunHost(dir, StoreScript(GetPackageId(), "store_import.txt"), "--free-edition " + dir.File("free") + "/");
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.out.find("Can't make purchase"), std::string::npos) << run.out;
    const CGStorageData slot = SlotFile(dir, "Save1.dat");
    EXPECT_EQ(slot.money.jewel, 40 + 100 + 250 + 800 + 2000);
    for (int n = 1; n <= kPacks; ++n) EXPECT_EQ(slot.purchase.requests.Count(PackId(n)), 0) << n;
}

// A slot deleted while its pack's answer is still to come: the slot shows as new, and the answer in
// the next launch is credited to the game made in that slot.
TEST(HostStore, APackAnsweredAfterItsSlotWasDeletedIsCreditedToThatSlot) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const HostRun deleted = RunHost(dir, StoreScript(GetPackageId(), "store_delete.txt"));
    ASSERT_EQ(deleted.code, 0) << deleted.err << deleted.out;
    EXPECT_TRUE(SlotFile(dir, "Save1.dat").IsDeleted());

    const HostRun answer = RunHost(dir, StoreScript(GetPackageId(), "store_answer.txt"));
    ASSERT_EQ(answer.code, 0) << answer.err << answer.out;
    EXPECT_NE(answer.out.find(pack + "\t40 Jewels: PURCHASED\n"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("Record=1|Battle=0|Jewel=40|"), std::string::npos) << answer.out;
    const CGStorageData slot = SlotFile(dir, "Save1.dat");
    EXPECT_EQ(slot.money.jewel, 40);
    EXPECT_FALSE(slot.IsDeleted()) << "a game again";
    EXPECT_EQ(slot.purchase.requests.Count(pack), 0);
}

}  // namespace
