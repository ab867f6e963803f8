/*
 * Drives the world map's choice of battle, difficulty and mode, and its review prompt. Most tests
 * build a map directly on an edited save and give it a recorder as owner, so the codes it sends
 * are collected and the map stays in place. The review answers are tested on a map shown by the
 * router, because they need real taps. The save must be edited before the map is built, since the
 * map takes its starting battle, open difficulties and prompt from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "screens/CLevelMenuItem.h"
#include "screens/CMapScene.h"
#include "ui/CMenuItemFrame.h"

namespace {

constexpr eng::Color3 kGrey{127, 127, 127};

// The review flag is static and outlives a map, so it is off during these tests unless one turns
// it on, and TearDown sets it back to true.
class BattleChoice : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CMapScene::SetReviewFlag(false);
    }
    void TearDown() override {
        // The map is released while the router and engine are still up, before the base teardown.
        map.reset();
        CMapScene::SetReviewFlag(true);
        ScreenTest::TearDown();
    }
    // A world map on the open save changed by edit.
    CMapScene* Build(const std::function<void(CGStorageData&)>& edit = {}) {
        CGStorageData& save = CGStorageData::Instance();
        save.Reset();
        if (edit) edit(save);
        // The new map is constructed before the old one is released, so for a moment both exist.
        map = eng::Ref<CMapScene>::adopt(new CMapScene(&owner));
        return map.get();
    }
    // The enabled difficulty buttons as "NMH" letters, and the chosen one.
    std::string Enabled() const {
        // A closed difficulty leaves a dash in its place: "NM-" means that Hell is closed.
        std::string out;
        for (int i = 0; i < 3; ++i) out += map->GetLevelButton(i)->isEnabled() ? "NMH"[i] : '-';
        return out;
    }
    // Gives -1 when no button is marked. A button never chosen has no mark at all, hence the null
    // check.
    int Chosen() const {
        int chosen = -1;
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* mark = map->GetLevelButton(i)->GetMark();
            if (mark && mark->isVisible()) {
                EXPECT_EQ(chosen, -1) << "one chosen button";
                chosen = i;
            }
        }
        return chosen;
    }

    // Declared before the map, which holds a pointer to it, so that it is destroyed after the map.
    CodeRecorder owner;
    eng::Ref<CMapScene> map;
};

// Normal complete, Nightmare 1 and 2 complete: M = 1, Nightmare open up to battle 3.
void NightmareOpen(CGStorageData& save) {
    Win(save, {1, 2, 3, 4, 5, 6, 7}, 0);
    // Battle n is map index n - 1. With battles 1 and 2 won, battle 3 is the next one open, so a
    // new map starts at index 2.
    Win(save, {1, 2}, 1);
}
// Nightmare complete, Hell 1 complete: M = 2, Hell open up to battle 2.
void HellOpen(CGStorageData& save) {
    Win(save, {1, 2, 3, 4, 5, 6, 7}, 0);
    Win(save, {1, 2, 3, 4, 5, 6, 7}, 1);
    Win(save, {1}, 2);
}

TEST_F(BattleChoice, DifficultyButtonsHaveTheirColoursAndTurnGreyWhileDisabled) {
    Build();
    const eng::Color3 colours[] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    const char* names[] = {"Normal", "Nightmare", "Hell"};
    for (int i = 0; i < 3; ++i) {
        CLevelMenuItem* button = map->GetLevelButton(i);
        EXPECT_EQ(button->GetName(), names[i]);
        EXPECT_EQ(button->GetColour(), colours[i]);
        // On a fresh save only Normal is enabled, so the other two labels start grey and take
        // their own colour once enabled.
        EXPECT_EQ(button->GetLabel()->color(), i == 0 ? colours[0] : kGrey) << names[i];
        button->setEnabled(true);
        EXPECT_EQ(button->GetLabel()->color(), colours[i]);
    }
    EXPECT_EQ(map->GetLevelButton(1)->GetMark(), nullptr) << "made on the first choice only";
}

// Moving to another map tries the highest open difficulty first and drops one step if that battle
// is not open there. With Hell open up to battle 2, a move to index 3 reports 2, then 1 twice.
// Moving to the map already shown keeps the player's choice and reports it once.
TEST_F(BattleChoice, CheckLevelFollowsTheMapAndTheOpenDifficulties) {
    const struct {
        const char* what;
        void (*save)(CGStorageData&);
        int start;              // the map made current first (-1: as built)
        int pick;               // a difficulty chosen before the move (-1: none)
        int to;                 // the map moved to
        std::vector<int> notices;  // OnLevelChanged during the move
        const char* enabled;
        int chosen;
    } cases[] = {
        {"fresh save", nullptr, -1, -1, 0, {0}, "N--", 0},
        {"M 1, map open at Nightmare", NightmareOpen, -1, -1, 1, {1, 1}, "NM-", 1},
        {"M 1 at Normal, to a map open at Normal only", NightmareOpen, 2, 0, 4, {1, 0, 0}, "N--", 0},
        {"M 1 at Normal, the same map again", NightmareOpen, 2, 0, 2, {0}, "NM-", 0},
        {"M 2 at Normal, the same map again", HellOpen, 0, 0, 0, {0}, "NMH", 0},
        {"M 2 at Normal, another map open at Hell", HellOpen, 1, 0, 0, {2, 2}, "NMH", 2},
        {"M 2 at Normal, a map not open at Hell", HellOpen, 0, 0, 3, {2, 1, 1}, "NM-", 1},
        {"M 2 at Nightmare, a map not open at Hell", HellOpen, 0, 1, 3, {2, 1, 1}, "NM-", 1},
    };
    for (const auto& c : cases) {
        // The fresh-save row has no edit function, so it gets one that does nothing.
        Build(c.save ? c.save : [](CGStorageData&) {});
        if (c.start >= 0) map->SetMapIndex(c.start);
        if (c.pick >= 0) map->GetLevelButton(c.pick)->activate();
        // Joined after the starting map and the pick, so that only the notices of the tested move
        // are recorded. Repeated notices count in the comparison.
        LevelWatch watch;
        map->SetMapIndex(c.to);
        EXPECT_EQ(map->GetCurrentIndex(), c.to) << c.what;
        EXPECT_EQ(watch.levels, c.notices) << c.what;
        EXPECT_EQ(Enabled(), c.enabled) << c.what;
        EXPECT_EQ(Chosen(), c.chosen) << c.what;
        EXPECT_EQ(CGData::Instance().GetLevel(), c.chosen) << c.what;
    }
    // The same map, not open at the highest difficulty, below it: the buttons up to the one below.
    Build(HellOpen);
    map->OnNightmare(nullptr);
    // Battle 4 is not open at Hell, so the map is at Nightmare when Normal is chosen. Going down
    // must not close Nightmare, or the player could not go back up.
    map->SetMapIndex(3);
    LevelWatch watch;
    map->OnNormal(nullptr);
    EXPECT_EQ(watch.levels, (std::vector<int>{0, 0}));
    EXPECT_EQ(Enabled(), "NM-");
    EXPECT_EQ(Chosen(), 0);
}

// Classic needs the battle to be open, survival needs it won at the difficulty in use. Index 1 is
// battle 2, which is won at Nightmare.
TEST_F(BattleChoice, ModeButtonsFollowTheResultsAtTheLiveDifficulty) {
    Build(NightmareOpen);
    ASSERT_EQ(map->GetCurrentIndex(), 2);  // battle 3, open at Nightmare, not won there
    EXPECT_TRUE(map->GetClassicButton()->isEnabled());
    EXPECT_FALSE(map->GetSurvivalButton()->isEnabled());
    map->SetMapIndex(1);
    EXPECT_TRUE(map->GetSurvivalButton()->isEnabled());
    map->OnNormal(nullptr);
    // Battle 7 is not open at Nightmare, so the move falls back to Normal, where it is won.
    map->SetMapIndex(6);
    EXPECT_TRUE(map->GetSurvivalButton()->isEnabled()) << "won at Normal";
}

TEST_F(BattleChoice, ModeButtonsWriteModeAndBattleThenAskForTheBattle) {
    // Six wins open battle 7, so the map starts at index 6 and the battle written is index + 1.
    Build([](CGStorageData& save) { Win(save, {1, 2, 3, 4, 5, 6}, 0); });
    ASSERT_EQ(map->GetCurrentIndex(), 6);
    map->OnEndless(nullptr);
    EXPECT_EQ(CGData::Instance().GetMode(), 1);
    EXPECT_EQ(CGData::Instance().GetBattle(), 7);
    map->OnClassic(nullptr);
    EXPECT_EQ(CGData::Instance().GetMode(), 0);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_BATTLE, SCENE_BATTLE}));
    EXPECT_EQ(Played("click.wav"), 0) << "difficulty and mode buttons play no click";
}

// Each earlier prompt adds an hour to the play time needed: 3600 seconds at count 0, 7200 at count
// 1. From count 2 on, no play time is enough. A save already rewarded or a cleared flag also stops
// the prompt.
TEST_F(BattleChoice, ReviewPromptThresholds) {
    const struct {
        int seconds;
        int count;
        int rewarded;
        bool flag;
        bool prompt;
    } cases[] = {
        {3599, 0, 0, true, false}, {3600, 0, 0, true, true},   {7199, 1, 0, true, false},
        {7200, 1, 0, true, true},  {999999, 2, 0, true, false}, {999999, 255, 0, true, false},
        {999999, 0, 1, true, false}, {999999, 0, 0, false, false},
        {0, -2147483647 - 1, 0, true, true},  // a damaged count does not overflow
    };
    for (const auto& c : cases) {
        // Set again for each row, because a prompt clears the flag.
        CMapScene::SetReviewFlag(c.flag);
        Build([&](CGStorageData& save) {
            save.statistics.playSeconds = c.seconds;
            save.statistics.reviewPrompt = c.count;
            save.purchase.reviewRewarded = static_cast<uint8_t>(c.rewarded);
        });
        EXPECT_EQ(map->GetReviewBox() != nullptr, c.prompt) << c.seconds << " " << c.count;
        EXPECT_EQ(CMapScene::GetReviewFlag(), c.flag && !c.prompt);
    }
    // Once per run: the next world map does not prompt again.
    CMapScene::SetReviewFlag(true);
    Build([](CGStorageData& save) { save.statistics.playSeconds = 3600; });
    ASSERT_NE(map->GetReviewBox(), nullptr);
    // The play time is enough again, so it is the flag cleared by the first prompt that keeps the
    // box away.
    Build([](CGStorageData& save) { save.statistics.playSeconds = 3600; });
    EXPECT_EQ(map->GetReviewBox(), nullptr);
}

TEST_F(BattleChoice, ReviewAnswersAreSavedAndReported) {
    CGStorageData& save = CGStorageData::Instance();
    save.SetFileName("Save3.dat");
    // Button 1 accepts and button 2 declines. Everything an answer changes is set back at the
    // start of each pass.
    for (int button : {1, 2}) {
        save.statistics.playSeconds = 3600;
        save.statistics.reviewPrompt = 0;
        save.purchase.reviewRewarded = 0;
        save.money.jewel = 10;
        CMapScene::SetReviewFlag(true);
        CMapScene* scene = Show<CMapScene>(SCENE_MAP);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->GetReviewBox(), nullptr);
        LevelWatch watch;
        eng::MessageBox::shared().reset();
        // The box is still dropping in when the map appears, and a tap before it has settled could
        // miss the button.
        Settle();
        Tap(button == 1 ? 175 : 305, 92);
        Step(40);
        // Read into a separate object from the slot file, which proves that the answer was saved
        // and not just changed in memory.
        CGStorageData written;
        written.SetFileName("Save3.dat");
        ASSERT_TRUE(written.Load());
        if (button == 1) {
            // The reward is 5 jewels, announced by one money-bag notice. A count of 255 and the
            // rewarded mark each rule out another prompt.
            EXPECT_EQ(written.money.jewel, 15);
            EXPECT_EQ(written.statistics.reviewPrompt, 255);
            EXPECT_EQ(written.purchase.reviewRewarded, 1);
            EXPECT_EQ(watch.moneyBags, 1);
            EXPECT_EQ(Sent("@openurl@"), (std::vector<std::string>{"self"}));
        } else {
            EXPECT_EQ(written.money.jewel, 10);
            // The count goes from 0 to 1, so the next prompt waits for 7200 seconds of play.
            EXPECT_EQ(written.statistics.reviewPrompt, 1);
            EXPECT_EQ(watch.moneyBags, 0);
            EXPECT_TRUE(Sent("@openurl@").empty());
        }
        EXPECT_EQ(Sent("@analytics_event@"), (std::vector<std::string>{"map,review," + std::to_string(button)}));
        EXPECT_FALSE(scene->GetReviewBox()->IsShown());
    }
}

}  // namespace
