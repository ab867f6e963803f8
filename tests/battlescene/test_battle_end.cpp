/*
 * Checks how a battle is settled, first as plain arithmetic and then through a running battle. The
 * BattleEnd functions are given tables of lives, waves and rates. The BattleEnding tests enter a
 * battle, put lives, kills and jewels into CGData, end it, and read the outcome from the end
 * parameters, the save, the analytics event and the result box. Random draws come from a script
 * held in static state, so a test fills it before the battle ends and the fixture clears it
 * beforehand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battledata/CBattleData.h"
#include "battlescene/BattleEnd.h"
#include "battlescene/CBattleCallBack.h"
#include "battlescene/CVictoryDialog.h"
#include "engine/TouchDriver.h"
#include "ui/CInfoDialog.h"
#include "util/Random48.h"

namespace {

// The generator's draws, scripted; an empty script draws 0.
std::deque<long>& Script() {
    static std::deque<long> script;
    return script;
}
int& Draws() {
    static int draws = 0;
    return draws;
}
// Counts every draw, even one past the end of the script, so Draws() tells how many rolls were
// made. The 0 of an empty script is below any positive rate and therefore hits.
long Scripted() {
    ++Draws();
    if (Script().empty()) return 0;
    const long r = Script().front();
    Script().pop_front();
    return r;
}

TEST(BattleEndRules, ClassicStarsAgainstTheInitialLives) {
    // Full lives give 3 stars, at least half gives 2 and fewer gives 1. Half is rounded down: 21 /
    // 2 is 10, so 10 of 21 still earns 2 and 9 earns 1. No lives gives 0 even when the initial
    // lives are 0 too, where a mere comparison with full lives would give 3.
    const struct {
        int lives, initLife, stars;
    } cases[] = {{20, 20, 3}, {19, 20, 2}, {10, 20, 2}, {9, 20, 1}, {1, 20, 1}, {0, 20, 0}, {25, 20, 3},
                 {21, 21, 3}, {11, 21, 2}, {10, 21, 2}, {9, 21, 1}, {0, 21, 0}, {3, 0, 3},   {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleEnd::ClassicStars(c.lives, c.initLife), c.stars) << c.lives << " of " << c.initLife;
}

TEST(BattleEndRules, EndlessStarsByWavesStarted) {
    const struct {
        int waves, stars;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {499, 2}, {500, 3}, {5000, 3}};
    for (const auto& c : cases) EXPECT_EQ(BattleEnd::EndlessStars(c.waves), c.stars) << c.waves;
}

TEST(BattleEndRules, JewelBonusLifeLostAndPerfect) {
    // The bonus is 1 + 4 * lives / initLife in whole numbers: 19 of 20 gives 1 + 76 / 20 = 4, and
    // 1 of 20 gives 1 + 4 / 20 = 1. Lives lost stop at 0, and perfect means that none were lost.
    const struct {
        int lives, initLife, bonus, lost;
        bool perfect;
    } cases[] = {
        {20, 20, 5, 0, true}, {1, 20, 1, 19, false}, {10, 20, 3, 10, false}, {19, 20, 4, 1, false},
        // The life skill gives more lives than the file: nothing lost, a perfect win, a larger bonus.
        {25, 20, 6, 0, true},
        // A file without lives: the ratio counts as 1.
        {5, 0, 5, 0, true}, {5, -3, 5, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleEnd::JewelBonus(c.lives, c.initLife), c.bonus) << c.lives << " of " << c.initLife;
        EXPECT_EQ(BattleEnd::LifeLost(c.lives, c.initLife), c.lost) << c.lives << " of " << c.initLife;
        EXPECT_EQ(BattleEnd::IsPerfect(c.lives, c.initLife), c.perfect) << c.lives << " of " << c.initLife;
    }
}

class DropRoll : public ::testing::Test {
protected:
    void SetUp() override {
        Script().clear();
        Draws() = 0;
        Random48::SetSource(&Scripted);
    }
    // The source is shared by the whole process, so leaving Scripted in place would script the
    // draws of later tests too.
    void TearDown() override { Random48::SetSource(nullptr); }
};

TEST_F(DropRoll, PerfectRollsPer10000OtherwisePer20000) {
    const std::vector<Reward::DropItem> drops{{11, 4000}};
    // A draw hits when its remainder is below the drop's rate of 4000. A perfect win divides by
    // 10000, so 13999 leaves 3999 and hits. Otherwise the divisor is 20000: 13999 stays as it is
    // and misses, while 23999 leaves 3999 and hits.
    const struct {
        long r;
        bool perfect;
        uint16_t item;
    } cases[] = {{3999, false, 11}, {4000, false, 0},  {13999, false, 0}, {13999, true, 11},
                 {14000, true, 0},  {23999, false, 11}, {19999, true, 0}, {0, false, 11}};
    for (const auto& c : cases) {
        Script() = {c.r};
        EXPECT_EQ(BattleEnd::RollDrop(drops, c.perfect), c.item) << c.r << (c.perfect ? " perfect" : "");
    }
}

TEST_F(DropRoll, TheFirstHitEndsTheRollEvenForItemZero) {
    const std::vector<Reward::DropItem> drops{{7, 100}, {0, 5000}, {16, 10000}};
    // Drop 7 misses because 9000 is not below 100, then 10 is below 5000 and hits item 0. If the
    // roll went on, the exhausted script would draw 0 and give 16, so the result shows that it
    // stopped.
    Script() = {9000, 10};
    EXPECT_EQ(BattleEnd::RollDrop(drops, false), 0);
    EXPECT_EQ(Draws(), 2);
    Script() = {9000, 9000, 10};
    EXPECT_EQ(BattleEnd::RollDrop(drops, false), 16);
    Script() = {19999, 19999, 19999};
    EXPECT_EQ(BattleEnd::RollDrop({{1, 0}, {2, 0}}, false), 0);
    EXPECT_EQ(BattleEnd::RollDrop({}, true), 0);
}

TEST(BattleEndRules, EventText) {
    EXPECT_EQ(BattleEnd::EventText({false, 3, 0, 12, 15, 9, false}),
              "battle,classic,battle=3|level=0|wave=12|life=15|jewel=9|Cancel=0");
    EXPECT_EQ(BattleEnd::EventText({true, 7, 2, 301, 0, 0, true}),
              "battle,endless,battle=7|level=2|wave=301|life=0|jewel=0|Cancel=1");
}

// Battles ended through the real layer and scene, entered by the router.
class BattleEnding : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        CGStorageData::Instance().SetFileName("Save1.dat");
        Script().clear();
        Draws() = 0;
    }
    void TearDown() override {
        Random48::SetSource(nullptr);
        CGStorageData::Instance().SetFullFileName("");
        BattleTest::TearDown();
    }
    // Ends the running battle in the next frame with the generator scripted.
    static void EndNow() {
        // The script covers just the ending and its one frame, so draws made by the battle before
        // or after it neither use up the script nor add to Draws().
        Random48::SetSource(&Scripted);
        Layer()->OnEnd();
        Step();
        Random48::SetSource(nullptr);
    }
    static std::vector<std::string> Events() { return Sent("@analytics_event@"); }
    static CBattleScene::ResultBox* Box() { return Scene() ? Scene()->GetResultBox() : nullptr; }
    bool SaveWritten() const { return std::filesystem::exists(dir.File("Save1.dat")); }
};

TEST_F(BattleEnding, ScoreIsFortyThreeALifePlusKillsButNothingInAClassicDefeat) {
    // Each life is worth 43 points: 20 * 43 + 100 = 960. Without lives a classic battle (mode 0)
    // scores 0 whatever the kills, while an endless one (mode 1) keeps them; with two lives it
    // gives 2 * 43 + 250 = 336.
    const struct {
        int mode, lives, kills, score;
    } cases[] = {{0, 20, 100, 960}, {0, 1, 0, 43}, {0, 0, 100, 0}, {1, 0, 250, 250}, {1, 2, 250, 336}};
    for (const auto& c : cases) {
        ASSERT_NE(Enter(2, 1, c.mode), nullptr);
        CGData::Instance().SetScore(c.kills);
        CGData::Instance().SetLife(c.lives);
        EXPECT_EQ(Layer()->GetScore(), c.score) << c.mode << " " << c.lives << " " << c.kills;
    }
}

TEST_F(BattleEnding, VictoryStoresTheResultCreditsJewelsDropsAnItemAndShowsThreeStars) {
    ASSERT_NE(Enter(1, 1), nullptr);  // Nightmare: reward 7 jewels, drops 11 (4000) and 16 (3000)
    ASSERT_EQ(CGData::Instance().GetLife(), 20);
    CGData::Instance().SetScore(100);
    CGData::Instance().AddJewel(3);
    CGStorageData::Instance().money.jewel = 10;
    Script() = {13999};  // hits the first drop only when perfect
    EndNow();
    EXPECT_EQ(Draws(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"battle,classic,battle=1|level=1|wave=1|life=20|jewel=15|Cancel=0"}));
    const BattleParam& end = Scene()->GetEndParam();
    EXPECT_EQ(end.stars, 3);
    EXPECT_EQ(end.reward.item, 11);
    EXPECT_EQ(end.reward.gold, 0);
    EXPECT_EQ(end.reward.jewel, 7 + 3 + 5);
    EXPECT_EQ(end.result.score, 20 * 43 + 100);
    EXPECT_EQ(end.result.lifeLost, 0);
    CGStorageData& save = CGStorageData::Instance();
    EXPECT_EQ(save.money.jewel, 25);
    EXPECT_EQ(save.items[0], 11);
    EXPECT_EQ(save.shopItems.ToItems(), (std::vector<uint16_t>{11, 13, 16}));
    EXPECT_EQ(save.battleResult.GetBattleResult(1).score, 960);
    // The save is on disk while the box is still up, so the result does not depend on the player
    // closing it.
    EXPECT_TRUE(SaveWritten());
    EXPECT_FALSE(save.IsDirty());
    EXPECT_FALSE(Layer()->isScheduled(&BattleScene::tick));
    EXPECT_TRUE(Layer()->GetSoliders().empty());

    ASSERT_NE(Box(), nullptr);
    EXPECT_NE(Box()->GetItemIcon(), nullptr);
    EXPECT_EQ(save.statistics.jewelEarned, 15);
    // The frame times add up to 0.68, 0.70, 1.36 and 1.40 seconds, so the second star comes
    // between the first two sums and the third between the last two.
    const struct {
        float dt;
        int shown;
    } steps[] = {{0.68f, 1}, {0.02f, 2}, {0.66f, 2}, {0.04f, 3}};
    for (const auto& s : steps) {
        Step(1, s.dt);
        EXPECT_EQ(Box()->GetStarsShown(), s.shown);
    }
    eng::TouchDriver().tap({240, 50 + 32});  // "ok"
    Step(40);
    EXPECT_EQ(Pages().back(), "map");
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(BattleEnding, DefeatCreditsOnlyTheCollectedJewelsAndStoresNoWin) {
    ASSERT_NE(Enter(1, 1), nullptr);
    CGData::Instance().SetScore(100);
    CGData::Instance().AddJewel(4);
    Layer()->OnExitClick(0);  // the exit box is up when the last life goes
    Random48::SetSource(&Scripted);
    CGData::Instance().SetLife(0);  // the lives observer ends the battle
    ASSERT_TRUE(Layer()->IsEnded());
    Step();
    EXPECT_EQ(Layer()->GetExitBox(), nullptr);
    EXPECT_EQ(Draws(), 0) << "no drop roll";
    EXPECT_EQ(Events(), (std::vector<std::string>{"battle,classic,battle=1|level=1|wave=1|life=0|jewel=4|Cancel=0"}));
    const BattleParam& end = Scene()->GetEndParam();
    EXPECT_EQ(end.stars, 0);
    EXPECT_EQ(end.result.score, 0);
    EXPECT_EQ(end.result.lifeLost, 20);
    EXPECT_EQ(end.reward.item, 0);
    EXPECT_TRUE(end.reward.drops.empty());
    CGStorageData& save = CGStorageData::Instance();
    // Neither the battle's 7 reward jewels nor a bonus is added, though the bonus formula would
    // still give 1 for no lives.
    EXPECT_EQ(save.money.jewel, 4);
    EXPECT_EQ(save.items[0], 0);
    EXPECT_TRUE(save.shopItems.ToItems().empty());
    EXPECT_FALSE(save.battleResult.IsComplete(1, 1));
    EXPECT_TRUE(SaveWritten());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetStars(), 0);
    EXPECT_EQ(Box()->GetItemIcon(), nullptr);
}

TEST_F(BattleEnding, AFullBagKeepsNothingAndTheBoxShowsNoItem) {
    ASSERT_NE(Enter(1, 1), nullptr);
    CGStorageData& save = CGStorageData::Instance();
    for (int i = 0; i < CItems::kCells; ++i) save.items[i] = 1;
    EndNow();  // every draw 0: the first drop hits
    // The rolled item finds no free cell, so the end parameters name none and the box cannot show
    // one that was not stored.
    EXPECT_EQ(Scene()->GetEndParam().reward.item, 0);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetItemIcon(), nullptr);
    for (int i = 0; i < CItems::kCells; ++i) EXPECT_EQ(save.items[i], 1);
    EXPECT_EQ(save.money.jewel, 7 + 5);
}

TEST_F(BattleEnding, MoreLivesThanTheFileGivesLoseNoneAndRollAsPerfect) {
    ASSERT_NE(Enter(1, 1), nullptr);
    CGData::Instance().SetLife(25);  // as a life skill would
    Script() = {13999};
    EndNow();
    const BattleParam& end = Scene()->GetEndParam();
    EXPECT_EQ(end.result.lifeLost, 0);
    EXPECT_EQ(end.stars, 3);
    EXPECT_EQ(end.reward.item, 11);
    // The product comes before the division: 4 * 25 / 20 is 100 / 20 = 5, so the reward is 13
    // jewels, one more than 20 lives would give.
    EXPECT_EQ(end.reward.jewel, 7 + 1 + 4 * 25 / 20);
}

// Starting lives and reward jewels of the 32-bit extremes in the battle's table are played at the
// game's bounds, and lives beyond them (as a life skill could give) still settle: the score and
// the jewels credited are never wrapped, and a negative reward takes nothing from the save.
TEST_F(BattleEnding, ExtremeLivesAndRewardsOfTheTableSettleWithinBounds) {
    // Lives, money and reward jewels from the table are held at 65535, and a negative reward
    // counts as 0. In the first case the initial lives are held there too, so the ratio is 1 and
    // the bonus 5.
    const struct {
        const char* life;
        const char* jewel;
        int livesSet;  // lives set after the start, 0 for none
        // In the last case lives * 43 passes the int range, so the score stays at INT_MAX. The
        // expected jewels are split into quotient and remainder so that this sum does not itself
        // overflow: 13 + 1 + 4 * 107374182 + 4 * 7 / 20 = 429496743.
        int lives, score, jewels;
    } cases[] = {
        {"2147483647", "13", 0, 65535, 65535 * 43, 13 + 5},
        {"20", "2147483647", 0, 20, 20 * 43, 65535 + 5},
        {"20", "-100", 0, 20, 20 * 43, 0 + 5},
        {"20", "-2147483648", 0, 20, 20 * 43, 0 + 5},
        {"20", "13", INT_MAX, INT_MAX, INT_MAX, 13 + 1 + 4 * (INT_MAX / 20) + 4 * (INT_MAX % 20) / 20},
    };
    for (const auto& c : cases) {
        const std::string file = WriteBattleData("extreme", std::string("init {\nmoney=2147483647,life=") + c.life +
                                                                "\n}\nreward2 {\ngold=2147483647,jewel=" + c.jewel +
                                                                "\n}\nentry {\nfrom=0|6,to=11|1\n}\n" + Wave(1, 1));
        ASSERT_NE(PlayOn(file), nullptr);
        EXPECT_EQ(CGData::Instance().GetMoney(), 65535);
        if (c.livesSet) CGData::Instance().SetLife(c.livesSet);
        ASSERT_EQ(CGData::Instance().GetLife(), c.lives) << c.life;
        CGStorageData& save = CGStorageData::Instance();
        // The cases share one open save, so these values are put back before each ending;
        // otherwise a case would read what an earlier one had stored.
        save.money.jewel = 10;
        save.statistics.jewelEarned = 0;
        save.battleResult = CBattleResult();
        EndNow();
        const BattleParam& end = Scene()->GetEndParam();
        EXPECT_EQ(end.result.score, c.score) << c.life << " " << c.jewel;
        EXPECT_EQ(end.reward.jewel, c.jewels) << c.life << " " << c.jewel;
        EXPECT_EQ(end.reward.gold, 0);
        EXPECT_EQ(save.money.jewel, 10 + c.jewels) << c.life << " " << c.jewel;
        EXPECT_EQ(save.statistics.jewelEarned, static_cast<float>(c.jewels));
        EXPECT_EQ(save.battleResult.GetBattleResult(2).score, c.score);
    }
}

TEST_F(BattleEnding, EndlessDefeatCountsWavesForStarsAndKillsForTheScore) {
    ASSERT_NE(Enter(1, 1, 1), nullptr);
    CGData::Instance().SetScore(777);
    CGData::Instance().SetWave(300);
    CGData::Instance().SetLife(0);
    Step();
    const BattleParam& end = Scene()->GetEndParam();
    EXPECT_EQ(end.mode, 1);
    // 300 is the lowest wave count worth 2 stars. The kills go to the endless score alone, and the
    // classic score stays 0.
    EXPECT_EQ(end.stars, 2);
    EXPECT_EQ(end.result.endlessScore, 777);
    EXPECT_EQ(end.result.endlessWave, 300);
    EXPECT_EQ(end.result.score, 0);
    EXPECT_EQ(CGStorageData::Instance().battleResult.GetBattleResult(1).endlessWave, 300);
    EXPECT_EQ(Events(), (std::vector<std::string>{"battle,endless,battle=1|level=1|wave=300|life=0|jewel=0|Cancel=0"}));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetStars(), 2);
}

TEST_F(BattleEnding, CancelStoresNothingAndReportsTheDifficultyItWasPlayedAt) {
    CGStorageData& save = CGStorageData::Instance();
    // Each battle has kLevels entries in a row and battles count from 1, so this is battle 7 at
    // level 0.
    save.battleResult.At((7 - 1) * CBattleResult::kLevels + 0).score = 500;  // Nightmare is open
    ASSERT_NE(Enter(2, 0), nullptr);
    CGData::Instance().AddJewel(6);
    Layer()->OnExitClick(0);
    ASSERT_NE(Layer()->GetExitBox(), nullptr);
    Layer()->GetExitBox()->OnButton1(nullptr);  // "ok": leave the battle
    Step(40);
    // The 6 collected jewels are forfeited and reported as 0. The event carries level 0, the one
    // played, although CGData has moved to level 1 by the time the map is up.
    EXPECT_EQ(Events(), (std::vector<std::string>{"battle,classic,battle=2|level=0|wave=1|life=20|jewel=0|Cancel=1"}));
    EXPECT_EQ(Pages().back(), "map");
    EXPECT_EQ(CGData::Instance().GetLevel(), 1) << "the world map opens at the highest difficulty";
    EXPECT_EQ(save.money.jewel, 0);
    EXPECT_EQ(save.statistics.jewelEarned, 0);
    EXPECT_FALSE(save.battleResult.IsComplete(2, 0));
    EXPECT_TRUE(save.shopItems.ToItems().empty());
    EXPECT_EQ(save.items[0], 0);
}

}  // namespace
