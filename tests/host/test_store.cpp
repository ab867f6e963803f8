// The in-app store over the world map, walked by td-host and checked by its output and the slot file.
#include <gtest/gtest.h>

#include <csignal>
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
    // The 7 is the length of "PACKAGE". The search goes on behind the inserted identifier, so it
    // is never searched itself.
    for (size_t at = script.find("PACKAGE"); at != std::string::npos; at = script.find("PACKAGE", at + package.size()))
        script.replace(at, 7, package);
    return script;
}

// td-host runs on a disk that refuses to replace the file `name`: its first `count` replacements
// (every one when 0) of the images chosen; or the process is killed at the first of them.
class FailingWrites {
public:
    enum class Only { Any, Waiting, Settled };  // which slot images fail: any, with or without a request

    FailingWrites(const char* name, int count, Only only = Only::Any, const char* kill = nullptr)
        : m_asan(Env("ASAN_OPTIONS")) {
        setenv("LD_PRELOAD", TD_WRITE_FAULT, 1);
        // The sanitizers' runtime accepts a library loaded before it.
        setenv("ASAN_OPTIONS", (m_asan + ":verify_asan_link_order=0").c_str(), 1);
        setenv("TD_FAIL_NAME", name, 1);
        if (count > 0) setenv("TD_FAIL_COUNT", std::to_string(count).c_str(), 1);
        if (only == Only::Waiting) setenv("TD_FAIL_WAITING", "1", 1);
        if (only == Only::Settled) setenv("TD_FAIL_SETTLED", "1", 1);
        if (kill) setenv("TD_FAIL_KILL", kill, 1);  // "before" or "after": killed instead of failing
    }
    ~FailingWrites() {
        for (const char* name : {"LD_PRELOAD", "TD_FAIL_NAME", "TD_FAIL_COUNT", "TD_FAIL_WAITING", "TD_FAIL_SETTLED",
                                 "TD_FAIL_KILL"})
            unsetenv(name);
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

// A pack tapped while the slot file cannot take its request: the store says so and the platform is
// not asked. After a restart nothing waits and nothing is missing: the platform's answer finds no
// request, and the pack bought again is credited once.
TEST(HostStore, ARequestThatCannotBeWrittenIsNotSent) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    {
        const FailingWrites disk("Save1.dat", 0, FailingWrites::Only::Waiting);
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

// A slot deleted while its pack's answer is still to come: the slot shows as new, and the answer,
// in the same launch or the next, is credited once to the game made in that slot.
TEST(HostStore, APackAnsweredAfterItsSlotWasDeletedIsCreditedToThatSlot) {
    const std::string pack = GetPackageId() + ".1";
    const std::string box = pack + "\t40 Jewels: PURCHASED\n";
    for (bool sameRun : {true, false}) {
        TempDir dir;
        const std::string opened = "tap 80 150\nframes 1\nexpect @analytics_page@\\tmap\n";
        const std::string answered = "purchase " + pack + " 0\nframes 1\n" + opened;
        const HostRun deleted =
            RunHost(dir, StoreScript(GetPackageId(), "store_delete.txt") + (sameRun ? answered : ""));
        ASSERT_EQ(deleted.code, 0) << deleted.err << deleted.out;
        HostRun answer = deleted;
        if (!sameRun) {
            EXPECT_TRUE(SlotFile(dir, "Save1.dat").IsDeleted());
            answer = RunHost(dir, StoreScript(GetPackageId(), "store_answer.txt"));
            ASSERT_EQ(answer.code, 0) << answer.err << answer.out;
        }
        EXPECT_NE(answer.out.find(box), std::string::npos) << answer.out;
        EXPECT_NE(answer.out.find("Record=1|Battle=0|Jewel=40|"), std::string::npos) << sameRun << answer.out;
        const CGStorageData slot = SlotFile(dir, "Save1.dat");
        EXPECT_EQ(slot.money.jewel, 40) << sameRun;
        EXPECT_FALSE(slot.IsDeleted()) << "a game again";
        EXPECT_EQ(slot.purchase.requests.Count(pack), 0) << "answered: a second answer finds nothing";
    }
}

// How often a line holds the text.
int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The answer for slot 2's request comes while slot 2's file cannot be written: each failed write is
// told, the credit is kept and written at a later scene change of the same launch, then shown; the
// same answer in a third launch finds nothing.
TEST(HostStore, ACreditForAClosedSlotThatCannotBeWrittenIsWrittenLaterInTheSameRun) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const HostRun request = RunHost(dir, StoreScript(GetPackageId(), "store_request_slot2.txt"));
    ASSERT_EQ(request.code, 0) << request.err << request.out;
    ASSERT_EQ(SlotFile(dir, "Save2.dat").purchase.requests.Count(pack), 1);

    const std::string box = pack + "\t40 Jewels: PURCHASED\n";
    const std::string answer = StoreScript(GetPackageId(), "store_answer.txt");
    {
        const FailingWrites disk("Save2.dat", 2);
        const HostRun late = RunHost(dir, answer);
        ASSERT_EQ(late.code, 0) << late.err << late.out;
        EXPECT_EQ(Occurrences(late.err, "td-host: not saved: " + dir.File("data") + "/Save2.dat (No space left on device)"),
                  2)
            << late.err;
        EXPECT_EQ(Occurrences(late.out, box), 1) << late.out;
        EXPECT_LT(late.out.find("Record=1"), late.out.find(box)) << "shown once written, on the way to the map";
    }
    EXPECT_EQ(SlotFile(dir, "Save2.dat").money.jewel, 40);
    EXPECT_EQ(SlotFile(dir, "Save2.dat").purchase.requests.Count(pack), 0);

    const HostRun again = RunHost(dir, answer);
    ASSERT_EQ(again.code, 0) << again.err << again.out;
    EXPECT_EQ(again.out.find(box), std::string::npos) << again.out;
    EXPECT_EQ(SlotFile(dir, "Save2.dat").money.jewel, 40);
}

// The answer for a request kept in a slot file that is now damaged: told as not credited, and
// credited to the new game once the player opens that slot (the damaged file kept as its backup).
TEST(HostStore, AnAnswerForADamagedSlotIsCreditedToTheGameMadeInIt) {
    TempDir dir;
    const std::string pack = GetPackageId() + ".1";
    const HostRun request = RunHost(dir, StoreScript(GetPackageId(), "store_request_slot2.txt"));
    ASSERT_EQ(request.code, 0) << request.err << request.out;
    const std::string path = dir.File("data") + "/Save2.dat";
    std::filesystem::resize_file(path, 100);

    const HostRun run = RunHost(dir, StoreScript(GetPackageId(), "store_answer.txt") +
                                         "key back\nframes 1\nexpect @analytics_page@\tsavedata\n"
                                         "tap 240 150\nframes 1\nexpect " + pack + "\t40 Jewels: PURCHASED\n");
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(run.err.find("td-host: not credited: " + path + " (not a saved game)"), std::string::npos) << run.err;
    EXPECT_EQ(SlotFile(dir, "Save2.dat").money.jewel, 40);
    EXPECT_EQ(std::filesystem::file_size(path + ".bak"), 100u) << "the damaged file kept";
}

// The application killed while it writes a credit, just before the slot file is replaced or just
// after, with the slot open or closed; the platform then delivers the answer again. The pack is
// credited exactly once: the credit and the answered request reach the file in one replacement.
TEST(HostStore, AKillWhileACreditIsWrittenNeitherLosesNorDoublesIt) {
    const std::string pack = GetPackageId() + ".1";
    const std::string toTheMap = "expect @analytics_page@\\tcompany\nframes 2\ntap 240 140\nframes 1\ntap 80 150\n"
                                 "frames 1\nexpect @analytics_page@\\tmap\n";
    const std::string answerOnTheMap = toTheMap + "purchase " + pack + " 0\nframes 1\n";
    for (const char* kill : {"before", "after"}) {
        for (bool open : {true, false}) {
            TempDir dir;
            const HostRun request = RunHost(dir, StoreScript(GetPackageId(), "store_request.txt"));
            ASSERT_EQ(request.code, 0) << request.err << request.out;
            {
                const FailingWrites disk("Save1.dat", 0, FailingWrites::Only::Settled, kill);
                const HostRun killed =
                    RunHost(dir, open ? answerOnTheMap : StoreScript(GetPackageId(), "store_answer.txt"));
                ASSERT_TRUE(killed.code == -1 || killed.code == 128 + SIGKILL) << kill << open << killed.code;
            }
            const HostRun again = RunHost(dir, StoreScript(GetPackageId(), "store_answer.txt"));
            ASSERT_EQ(again.code, 0) << again.err << again.out;
            const CGStorageData slot = SlotFile(dir, "Save1.dat");
            EXPECT_EQ(slot.money.jewel, 40) << kill << " open " << open;
            EXPECT_EQ(slot.purchase.requests.Count(pack), 0) << kill << " open " << open;
        }
    }
}

}  // namespace
