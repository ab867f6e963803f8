/*
 * Checks the offer on the save screen to import games of the free edition. Files are planted in
 * two places, the game's own writable directory and a "free" directory below it, then the scene is
 * opened and its box answered by a tap or the back key. What counts afterwards is which own slot
 * files exist and what they hold when loaded into a fresh CGStorageData. The open save is a
 * separate object that an import must leave alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "engine/KeyDispatcher.h"
#include "engine/TextLabel.h"
#include "screens/CSaveDataMenuItem.h"
#include "screens/CSaveDataScene.h"
#include "screens/FreeEdition.h"
#include "state/StorePackage.h"

namespace {

// Design points of the two answers in the box; they are valid only once the box has come to rest,
// so the tests call Settle before tapping.
constexpr eng::Point kOk{175, 82}, kCancel{305, 82};

class Import : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The free-edition directory is a setting outside the fixture, so the old value is kept
        // here and put back in TearDown. The base must have run already, as dir is used next.
        before = GetFreeEditionDir();
        std::filesystem::create_directories(dir.File("free"));
        SetFreeEditionDir(dir.File("free"));
    }
    void TearDown() override {
        SetFreeEditionDir(before);
        ScreenTest::TearDown();
    }
    // Writes a free-edition slot file.
    void WriteLite(const char* name, const std::function<void(CGStorageData&)>& edit = {}) {
        // The full path is needed because the file belongs in the free directory, where
        // SetFileName would not put it. The edit must come before SetDirty(true), which writes the
        // file.
        CGStorageData save;
        save.SetFullFileName(dir.File(std::string("free/") + name).c_str());
        if (edit) edit(save);
        save.SetDirty(true);
    }
    CSaveDataScene* Open() { return Show<CSaveDataScene>(SCENE_SAVEDATA); }
    // Tells an empty slot ("New Record") from one with a game ("Playtime:"). The summary must not
    // be empty, since its front is read unchecked.
    static std::string FirstText(const CSaveDataMenuItem* slot) {
        auto* label = dynamic_cast<eng::TextLabel*>(slot->GetSummary().front());
        return label ? label->string() : "";
    }

    std::string before;
};

TEST_F(Import, TheOfferComesWhenNoOwnSlotLoadsAndAFreeOneDoes) {
    const struct {
        const char* what;
        std::vector<const char*> own;      // own files that load
        bool ownBroken;                    // an own "Save1.dat" that does not load
        std::vector<const char*> lite;     // free-edition files
        bool offer;
    } cases[] = {
        {"nothing anywhere", {}, false, {}, false},
        {"free slot 2 only", {}, false, {"Save2.dat"}, true},
        {"an own slot 2 loads", {"Save2.dat"}, false, {"Save1.dat", "Save2.dat", "Save3.dat"}, false},
        {"an own file that does not load counts as absent", {}, true, {"Save3.dat"}, true},
        {"own files without free ones", {"Save3.dat"}, false, {}, false},
    };
    // The cases share one directory, so the files of the case before are removed first; a leftover
    // own slot would suppress the offer.
    for (const auto& c : cases) {
        for (const char* f : {"Save1.dat", "Save2.dat", "Save3.dat"}) {
            std::filesystem::remove(dir.File(f));
            std::filesystem::remove(dir.File(std::string("free/") + f));
        }
        for (const char* f : c.own) WriteSlot(f);
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the scene looks for it.
        if (c.ownBroken) std::ofstream(dir.File("Save1.dat")) << "broken";
        for (const char* f : c.lite) WriteLite(f);
        CSaveDataScene* scene = Open();
        EXPECT_EQ(scene->GetBox() != nullptr, c.offer) << c.what;
    }
}

TEST_F(Import, OkCopiesEveryFreeSlotThatLoadsWithTheReviewStateCleared) {
    // Progress such as jewels, kills and the free gold day must survive the copy, while the review
    // reward, the review prompt and the waiting purchase request must not.
    WriteLite("Save2.dat", [](CGStorageData& save) {
        save.money.jewel = 77;
        save.purchase.reviewRewarded = 1;
        save.purchase.freeGoldDay = 12;
        save.statistics.reviewPrompt = 255;
        save.statistics.killed = 31;
        save.purchase.requests.Add(PackId(1));  // a request the free edition sent
    });
    // Slot 3 does not load and slot 1 has no free file; the import must create an own file for
    // neither.
    std::ofstream(dir.File("free/Save3.dat")) << "broken";
    CGStorageData& open = CGStorageData::Instance();
    // A value unlike the imported 77 shows up an import that loads through the open save instead
    // of a separate object.
    open.money.jewel = 5;
    CSaveDataScene* scene = Open();
    ASSERT_NE(scene->GetBox(), nullptr);
    Settle();
    // Reset after the box has settled, so that only sounds from the answer are counted.
    eng::Audio::shared().reset();
    Tap(kOk.x, kOk.y);
    Step(40);
    EXPECT_EQ(Played("click.wav"), 2);
    CGStorageData imported;
    imported.SetFileName("Save2.dat");
    ASSERT_TRUE(imported.Load());
    EXPECT_EQ(imported.money.jewel, 77);
    EXPECT_EQ(imported.statistics.killed, 31);
    EXPECT_EQ(imported.purchase.freeGoldDay, 12);
    EXPECT_EQ(imported.purchase.reviewRewarded, 0);
    EXPECT_EQ(imported.statistics.reviewPrompt, 0);
    EXPECT_EQ(imported.purchase.requests.Count(PackId(1)), 0) << "answered to the free edition, never here";
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save1.dat")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save3.dat")));
    EXPECT_EQ(FirstText(scene->GetSlot(1)), "New Record");
    EXPECT_EQ(FirstText(scene->GetSlot(2)), "Playtime:");
    EXPECT_EQ(FirstText(scene->GetSlot(3)), "New Record");
    EXPECT_EQ(open.money.jewel, 5) << "the open save is untouched";
    EXPECT_EQ(open.GetPath(), "");
    EXPECT_EQ(Open()->GetBox(), nullptr) << "an own slot loads now";
}

// A slot deleted while a purchase waited counts as absent: the import is offered, and the game
// imported into that slot takes over the waiting request and what answers credited since.
TEST_F(Import, AGameImportedOverADeletedSlotTakesOverItsPurchases) {
    WriteLite("Save2.dat", [](CGStorageData& save) { save.money.jewel = 7; });
    WriteSlot("Save2.dat", [](CGStorageData& save) {
        // The file still loads but is marked as deleted, with a request and 40 jewels credited
        // since. The import adds these to the free game: 7 + 40 = 47.
        save.purchase.deleted = CPurchaseData::kDeleted;
        save.purchase.requests.Add(PackId(3));
        save.money.jewel = 40;
    });
    CSaveDataScene* scene = Open();
    ASSERT_NE(scene->GetBox(), nullptr) << "a deleted slot is no game";
    Settle();
    Tap(kOk.x, kOk.y);
    Step(40);
    CGStorageData imported;
    imported.SetFileName("Save2.dat");
    ASSERT_TRUE(imported.Load());
    EXPECT_FALSE(imported.IsDeleted());
    EXPECT_EQ(imported.money.jewel, 47);
    EXPECT_EQ(imported.purchase.requests.Count(PackId(3)), 1);
}

TEST_F(Import, CancelAndTheBackKeyImportNothing) {
    WriteLite("Save1.dat");
    CSaveDataScene* scene = Open();
    Settle();
    eng::Audio::shared().reset();
    Tap(kCancel.x, kCancel.y);
    Step(40);
    EXPECT_EQ(Played("click.wav"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save1.dat")));
    // Cancelling stores no refusal, so opening the screen again brings the box back.
    scene = Open();
    ASSERT_NE(scene->GetBox(), nullptr) << "offered again";
    eng::KeyDispatcher::shared().keyDown(4);
    // The box is gone as soon as the key is handled, before a frame has run; the change to the
    // main menu comes with the steps after it.
    EXPECT_EQ(scene->GetBox(), nullptr) << "deleted unanswered";
    Step(60);
    EXPECT_EQ(Pages().back(), "main");
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save1.dat")));
}

TEST_F(Import, WithoutAFreeEditionDirectoryThereIsNoOffer) {
    WriteLite("Save1.dat");
    SetFreeEditionDir("");
    CSaveDataScene* scene = Open();
    EXPECT_EQ(scene->GetBox(), nullptr);
    EXPECT_EQ(scene->GetLiteFileName("Save1.dat"), "") << "not a name in the working directory";
    // The scene is still the one opened without a directory, so the name is built from the setting
    // at the time of the call.
    SetFreeEditionDir(dir.File("free"));
    EXPECT_EQ(scene->GetLiteFileName("Save1.dat"), dir.File("free") + "/Save1.dat");
}

}  // namespace
