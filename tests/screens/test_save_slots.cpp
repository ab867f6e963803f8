/*
 * Checks the save-slot screen together with the play-time text and the backup of slot files that
 * do not load. The screen tests write slot files, open the scene, tap slots, trash buttons or box
 * answers, and compare the summaries, the messages sent and the files left on disk. Choosing a
 * slot opens its save and leads to the map; deleting one asks first and may leave a marked file
 * behind for purchases still waiting. The backup rotation is also tested directly, with a
 * directory planted for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTest.h"
#include "engine/FileUtils.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "screens/CSaveDataMenuItem.h"
#include "screens/CSaveDataScene.h"
#include "screens/PlayTime.h"
#include "screens/SlotBackup.h"
#include "state/StorePackage.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace {

// Slot buttons (150 x 200) at x 80, 240, 400; their trash buttons 35 in from the lower right.
constexpr float kSlotX[] = {80, 240, 400};
// kTrashDx is an offset from the slot's centre, 150 / 2 - 35 = 40, whereas kTrashY is a position
// on the screen.
constexpr float kSlotY = 150, kTrashDx = 40, kTrashY = 75;
// The "messagebox" box (300 x 220) at rest: "ok" and "cancel".
constexpr eng::Point kOk{175, 82}, kCancel{305, 82};

class SaveSlots : public ScreenTest {
protected:
    CSaveDataScene* Open() { return Show<CSaveDataScene>(SCENE_SAVEDATA); }
    // The texts of a slot's summary labels, in order.
    static std::vector<std::string> Texts(const CSaveDataMenuItem* slot) {
        // Summary nodes that are not text labels are left out, so an index here need not match the
        // index in GetSummary.
        std::vector<std::string> texts;
        for (eng::Node* node : slot->GetSummary())
            if (auto* label = dynamic_cast<eng::TextLabel*>(node)) texts.push_back(label->string());
        return texts;
    }
    // Slots count from 1: slot 2 is tapped at x 240 + 40 = 280.
    static void TapTrash(int slot) { Tap(kSlotX[slot - 1] + kTrashDx, kTrashY); }
};

TEST(PlayTime, HoursUnpaddedMinutesAndSecondsInTwoDigits) {
    // 3725 is 3600 + 2 * 60 + 5, hence "1:02:05". Hours are not wrapped into days, and a negative
    // time reads as zero.
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "0:00:00"}, {59, "0:00:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {360000, "100:00:00"},
                 {-5, "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST_F(SaveSlots, WithoutFilesEverySlotIsANewRecord) {
    CSaveDataScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Texts(scene->GetSlot(i)), (std::vector<std::string>{"New Record"}));
        EXPECT_EQ(scene->GetSlot(i)->GetTrash(), nullptr);
    }
    EXPECT_EQ(scene->GetBox(), nullptr);
}

TEST_F(SaveSlots, SummaryShowsTheHighestDifficultyAndItsUnbrokenRun) {
    WriteSlot("Save2.dat", [](CGStorageData& save) {
        // Seven wins on the lower difficulty must not count once a win on the next exists. There
        // battles 1, 2 and 4 are won, and the gap at 3 ends the run at 2.
        Win(save, {1, 2, 3, 4, 5, 6, 7}, 0);
        Win(save, {1, 2, 4}, 1);
        save.statistics.killed = 2345;
        // Differs from the jewels in hand so that the summary shows which of the two it uses: the
        // 45, not the 999.
        save.statistics.jewelEarned = 999;
        save.money.jewel = 45;
        save.statistics.playSeconds = 3725;
    });
    CSaveDataMenuItem* slot = Open()->GetSlot(2);
    EXPECT_EQ(Texts(slot), (std::vector<std::string>{"Playtime:", "1:02:05", "Progress:", "2 / 7", "Total Kill:",
                                                     "2345", "45", "Nightmare"}));
    auto* level = dynamic_cast<eng::TextLabel*>(slot->GetSummary().back());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->color(), eng::Color3(255, 255, 0));
    EXPECT_NE(slot->GetTrash(), nullptr);
}

TEST_F(SaveSlots, ChoosingASlotReportsItThenOpensTheWorldMap) {
    WriteSlot("Save2.dat", [](CGStorageData& save) {
        Win(save, {1, 2, 3, 4, 5, 6, 7}, 0);
        Win(save, {1, 2, 3}, 1);
        save.money.jewel = 45;
        save.statistics.jewelEarned = 120;
        save.statistics.killed = 2345;
        save.statistics.itemsBought = 4;
        save.statistics.playSeconds = 3725;
    });
    Open();
    // Emptied after the screen has opened, so that the two entries expected below come from the
    // tap alone.
    eng::MessageBox::shared().reset();
    Tap(kSlotX[1], kSlotY);
    const auto& entries = eng::MessageBox::shared().entries();
    ASSERT_EQ(entries.size(), 2u);
    // Record is the slot number and Battle the run of three on the higher difficulty, not the
    // seven wins below it. Jewel is the amount in hand, EarnJewel the total earned.
    EXPECT_EQ(entries[0].text, "record,Nightmare,Record=2|Battle=3|Jewel=45|EarnJewel=120|Kill=2345|BuyCount=4|"
                               "Playtime=1:02:05");
    EXPECT_EQ(entries[1], (eng::MessageBox::Entry{"@analytics_page@", "map"})) << "the report goes first";
    EXPECT_EQ(CGData::Instance().GetLevel(), 1);
    EXPECT_EQ(CGStorageData::Instance().GetPath(), dir.File("Save2.dat"));
}

// A slot file that does not load is kept beside it, and told, before the new game is written over
// it; no backup replaces another: the newest few are kept, the oldest dropped first.
TEST_F(SaveSlots, AnUnloadableSlotIsKeptAsABackupBeforeANewGame) {
    const std::string slot = dir.File("Save1.dat");
    std::ofstream(dir.File("Save1.dat.bak")) << "older backup";
    std::ofstream(slot) << "not a saved game";
    Open();
    Tap(kSlotX[0], kSlotY);
    // The report describes the new game, with zeros throughout, since nothing could be read from
    // the refused file.
    EXPECT_EQ(Sent("@analytics_event@"),
              (std::vector<std::string>{
                  "record,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|Playtime=0:00:00"}));
    // The refused file takes the first backup name, and the backup that stood there has moved on
    // to the second.
    EXPECT_EQ(FileText(dir.File("Save1.dat.bak")), "not a saved game");
    EXPECT_EQ(FileText(dir.File("Save1.dat.bak2")), "older backup");
    const std::vector<std::string>& notices = eng::FileUtils::shared().notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "refused file: " + slot + " (not a saved game)"), notices.end());
    CGStorageData written;
    written.SetFullFileName(slot.c_str());
    EXPECT_TRUE(written.Load()) << "the router wrote the new game";

    // Each round damages the slot again, as the one before wrote a good game there. After "third"
    // the backups are third, not a saved game, older backup; "fourth" pushes them on once more and
    // "older backup" falls off the end.
    for (const char* damaged : {"third", "fourth"}) {
        std::ofstream(slot) << damaged;
        Open();
        Tap(kSlotX[0], kSlotY);
    }
    EXPECT_EQ(FileText(dir.File("Save1.dat.bak")), "fourth");
    EXPECT_EQ(FileText(dir.File("Save1.dat.bak2")), "third");
    EXPECT_EQ(FileText(dir.File("Save1.dat.bak3")), "not a saved game");
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save1.dat.bak4"))) << "the oldest was dropped";

    // A missing file leaves no backup behind.
    std::filesystem::remove(dir.File("Save3.dat.bak"));
    Open();
    Tap(kSlotX[2], kSlotY);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save3.dat.bak")));
}

// What stands at a slot's name and its backup names, by suffix: a file's text, or "/" for a
// directory (holding a file of its own).
using SlotNames = std::vector<std::pair<std::string, std::string>>;

// Directories get a file inside so that Standing can tell an untouched one from one that was
// emptied or replaced.
void Plant(const TempDir& dir, const SlotNames& names) {
    for (const auto& [suffix, text] : names) {
        const std::string path = dir.File("Save1.dat" + suffix);
        if (text != "/") {
            std::ofstream(path) << text;
            continue;
        }
        std::filesystem::create_directory(path);
        std::ofstream(path + "/inside") << "kept";
    }
}

SlotNames Standing(const TempDir& dir) {
    SlotNames names;
    // The result follows this order of suffixes, so the expected lists in the cases must be
    // written in the same order to compare equal.
    for (const char* suffix : {"", ".bak", ".bak2", ".bak3", ".bak4", ".bak5"}) {
        const std::string path = dir.File("Save1.dat" + std::string(suffix));
        // Directories are tested first because exists is true for them as well.
        if (std::filesystem::is_directory(path))
            names.emplace_back(suffix, FileText(path + "/inside") == "kept" ? "/" : "/ emptied");
        else if (std::filesystem::exists(path))
            names.emplace_back(suffix, FileText(path));
    }
    return names;
}

// The backups move on up to the first free name; the oldest goes only by the move onto its name,
// and when that cannot be done the refused file takes a name of its own after the backups.
TEST(SlotBackup, NoBackupIsLostWhenTheRotationCannotComplete) {
    using Outcome = KeptSlot::Outcome;
    // The reasons are the system's words for a failed rename: "Is a directory" when a file is
    // moved onto a directory, "Not a directory" when a directory is moved onto a file. In those
    // cases the earlier backups keep their names, so the move at the oldest end has to be tried
    // before the others. A null where stands for an empty path.
    const struct {
        const char* what;
        SlotNames before;
        Outcome outcome;
        const char* where;
        const char* reason;
        SlotNames after;
    } cases[] = {
        {"first backup", {{"", "slot"}}, Outcome::Backup, ".bak", "", {{".bak", "slot"}}},
        {"a gap keeps the older ones",
         {{"", "slot"}, {".bak", "b1"}, {".bak3", "b3"}},
         Outcome::Backup, ".bak", "",
         {{".bak", "slot"}, {".bak2", "b1"}, {".bak3", "b3"}}},
        {"all taken: the oldest dropped",
         {{"", "slot"}, {".bak", "b1"}, {".bak2", "b2"}, {".bak3", "b3"}},
         Outcome::Backup, ".bak", "",
         {{".bak", "slot"}, {".bak2", "b1"}, {".bak3", "b2"}}},
        {"a directory at the oldest name",
         {{"", "slot"}, {".bak", "b1"}, {".bak2", "b2"}, {".bak3", "/"}},
         Outcome::Aside, ".bak4", "Is a directory",
         {{".bak", "b1"}, {".bak2", "b2"}, {".bak3", "/"}, {".bak4", "slot"}}},
        {"a directory onto the oldest file",
         {{"", "slot"}, {".bak", "b1"}, {".bak2", "/"}, {".bak3", "b3"}},
         Outcome::Aside, ".bak4", "Not a directory",
         {{".bak", "b1"}, {".bak2", "/"}, {".bak3", "b3"}, {".bak4", "slot"}}},
        {"the first name aside taken",
         {{"", "slot"}, {".bak", "b1"}, {".bak2", "b2"}, {".bak3", "/"}, {".bak4", "user"}},
         Outcome::Aside, ".bak5", "Is a directory",
         {{".bak", "b1"}, {".bak2", "b2"}, {".bak3", "/"}, {".bak4", "user"}, {".bak5", "slot"}}},
        {"nothing at the slot", {{".bak", "b1"}}, Outcome::Nothing, nullptr, "", {{".bak", "b1"}}},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so no name from the case before can take part in the
        // rotation.
        TempDir dir;
        Plant(dir, c.before);
        const KeptSlot kept = KeepSlotBackup(dir.File("Save1.dat"));
        EXPECT_EQ(kept.outcome, c.outcome) << c.what;
        EXPECT_EQ(kept.where, c.where ? dir.File("Save1.dat" + std::string(c.where)) : "") << c.what;
        EXPECT_EQ(kept.reason, c.reason) << c.what;
        EXPECT_EQ(Standing(dir), c.after) << c.what;
    }
}

// Every name taken: the refused file stays where it is and the new game is not saved over it.
TEST_F(SaveSlots, ARefusedSlotThatNoNameCanTakeIsNotSavedOver) {
    Plant(dir, {{"", "not a saved game"}, {".bak", "b1"}, {".bak2", "b2"}, {".bak3", "/"}});
    // The directory at .bak3 blocks the rotation, and these files fill the names after the backups
    // up to the last one that may be tried.
    for (int n = kSlotBackups + 1; n <= kSlotBackupNames; ++n)
        std::ofstream(dir.File("Save1.dat.bak" + std::to_string(n))) << "user";
    const std::string slot = dir.File("Save1.dat");
    // Called directly first to show the outcome; the refused file is still in its place, so the
    // screen meets the same situation below.
    EXPECT_EQ(KeepSlotBackup(slot).outcome, KeptSlot::Outcome::NotKept);
    Open();
    Tap(kSlotX[0], kSlotY);
    Step();
    // Failing to keep the file does not stop the player: the game opens, but without being written
    // to the slot.
    EXPECT_EQ(Pages().back(), "map") << "the new game is played";
    EXPECT_TRUE(FileText(slot) == "not a saved game") << "the new game was saved over it";
    const std::vector<std::string>& notices = eng::FileUtils::shared().notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(),
                        "not saved: " + slot + " (the refused file could not be kept aside: Is a directory)"),
              notices.end());
    // The refusal must last beyond the first save, so a further write is requested here.
    CGStorageData::Instance().SetDirty(true);
    EXPECT_TRUE(FileText(slot) == "not a saved game") << "a later save replaced it";
}

TEST_F(SaveSlots, DeleteAsksFirstAndOkRemovesTheFile) {
    WriteSlot("Save3.dat");
    CSaveDataScene* scene = Open();
    CSaveDataMenuItem* slot = scene->GetSlot(3);
    ASSERT_NE(slot->GetTrash(), nullptr);
    TapTrash(3);
    ASSERT_NE(slot->GetBox(), nullptr);
    EXPECT_EQ(slot->GetBox()->IsShown(), true);
    // The trash button at (440, 75) lies inside the slot button, which spans x 325 to 475 and y 50
    // to 250, so the tap must not reach both.
    EXPECT_TRUE(Sent("@analytics_event@").empty()) << "the trash does not choose the slot";
    Settle();
    eng::Audio::shared().reset();
    Tap(kCancel.x, kCancel.y);
    Step(40);
    // Cancel gives one click and leaves the file, while ok below gives two.
    EXPECT_EQ(Played("click.wav"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.File("Save3.dat")));

    TapTrash(3);
    Settle();
    eng::Audio::shared().reset();
    Tap(kOk.x, kOk.y);
    Step(40);
    EXPECT_EQ(Played("click.wav"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save3.dat")));
    // The slot item is refreshed in place, so the pointer taken before the deletion is still used
    // here.
    EXPECT_EQ(Texts(slot), (std::vector<std::string>{"New Record"}));
    EXPECT_EQ(slot->GetTrash(), nullptr);
}

// A slot deleted while purchase requests wait in it (in its file, or in the open save's memory)
// keeps them in a new game shown as a new record; the game chosen next in that slot has them, and
// the slot is an ordinary one again.
TEST_F(SaveSlots, DeletingASlotKeepsTheRequestsWaitingInIt) {
    const std::string pack = PackId(2);
    // First round: the request is in the file of slot 2 while slot 1 is the open one. Second
    // round: slot 2 is open and the request exists only in memory, so the file alone would not
    // reveal it.
    for (bool open : {false, true}) {
        WriteSlot("Save2.dat", [&](CGStorageData& save) {
            save.money.jewel = 70;
            save.statistics.killed = 9;
            if (!open) save.purchase.requests.Add(pack);
        });
        CGStorageData& save = CGStorageData::Instance();
        save.SetFileName(open ? "Save2.dat" : "Save1.dat");
        save.Load();
        // Added after Load, so that the request is in the open save but not in the file.
        if (open) save.purchase.requests.Add(pack);
        CSaveDataScene* scene = Open();
        TapTrash(2);
        Settle();
        Tap(kOk.x, kOk.y);
        Step(40);
        EXPECT_EQ(Texts(scene->GetSlot(2)), (std::vector<std::string>{"New Record"})) << open;
        EXPECT_EQ(scene->GetSlot(2)->GetTrash(), nullptr);
        CGStorageData kept;
        kept.SetFileName("Save2.dat");
        ASSERT_TRUE(kept.Load()) << open;
        // The file loads although the slot shows a new record; the mark is what tells the two
        // apart.
        EXPECT_TRUE(kept.IsDeleted());
        EXPECT_EQ(kept.purchase.requests.Count(pack), 1);
        EXPECT_EQ(kept.money.jewel, 0) << "the game is gone";

        // Choosing the slot starts a new game that takes over the request. The write that follows
        // clears the mark, and the slot then shows a summary again.
        Tap(kSlotX[1], kSlotY);
        Step(2);
        EXPECT_EQ(save.purchase.requests.Count(pack), 1) << open;
        EXPECT_EQ(save.statistics.killed, 0) << "a new game";
        CGStorageData written;
        written.SetFileName("Save2.dat");
        ASSERT_TRUE(written.Load());
        EXPECT_FALSE(written.IsDeleted());
        EXPECT_EQ(written.purchase.requests.Count(pack), 1);
        EXPECT_EQ(Texts(Open()->GetSlot(2)).front(), "Playtime:");
    }
}

// Deleting the open slot closes it: nothing writes it back until a slot is chosen again.
TEST_F(SaveSlots, DeletingTheOpenSlotClosesItsFile) {
    WriteSlot("Save1.dat");
    WriteSlot("Save2.dat");
    CGStorageData& open = CGStorageData::Instance();
    open.SetFileName("Save1.dat");
    ASSERT_TRUE(open.Load());
    CSaveDataScene* scene = Open();
    // Slot 2 goes first, while slot 1 is open; only then is the open slot itself deleted.
    for (int slot : {2, 1}) {
        TapTrash(slot);
        Settle();
        Tap(kOk.x, kOk.y);
        Step(40);
    }
    EXPECT_EQ(open.GetPath(), "") << "closed";
    // Pausing with an empty path must not bring the deleted file back. The two lines after it undo
    // the pause.
    CSceneMgr::Instance().Pause();
    eng::Director::shared().resume();
    CGData::Instance().SetPause(0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save1.dat")));
    (void)scene;
}

TEST_F(SaveSlots, TheBackKeyLeavesForTheMainMenuAlsoWithABoxOpen) {
    WriteSlot("Save1.dat");
    CSaveDataScene* scene = Open();
    TapTrash(1);
    ASSERT_NE(scene->GetSlot(1)->GetBox(), nullptr);
    // A key the screen does not use is reported as unhandled and leaves the scene as it is, so the
    // back key can be tried on the same scene.
    EXPECT_FALSE(eng::KeyDispatcher::shared().keyDown(82));
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(4));
    // The scene is marked as closing at once, but the page changes only with the next step.
    EXPECT_TRUE(scene->IsClosing());
    Step();
    EXPECT_EQ(Pages().back(), "main");
    // Leaving with the question unanswered counts as no, so the file is still there.
    EXPECT_TRUE(std::filesystem::exists(dir.File("Save1.dat")));
}

}  // namespace
