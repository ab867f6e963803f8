/*
 * Checks the in-memory save records without touching a file: money, inventory, shop list,
 * equipment, battle results, skills, statistics and the saturating add beneath the counters. The
 * tests change a fresh record through its methods or directly through its fields, then compare
 * what it holds. The battle result tests also depend on the difficulty level in the CGData
 * singleton, because SetBattleResult files a result under the current level. Their fixture
 * therefore resets that singleton after each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/Saturate.h"

namespace {

TEST(CMoney, NeverBelowZero) {
    CMoney m;
    m.gold = 50;
    // Spending more than the balance empties it: 50 - 100 gives 0, not -50. At the other end
    // INT32_MAX + 1 stays INT32_MAX instead of wrapping to a negative balance.
    m.AddGold(-100);
    EXPECT_EQ(m.gold, 0);
    m.AddJewel(3);
    m.AddJewel(-1);
    EXPECT_EQ(m.jewel, 2);
    m.gold = INT32_MAX;
    m.AddGold(1);
    EXPECT_EQ(m.gold, INT32_MAX);
}

TEST(CItems, AddItemPrefersTheGivenEmptyCellElseTheFirstEmpty) {
    CItems items;
    EXPECT_TRUE(items.AddItem(4, 5));
    EXPECT_EQ(items[5], 4);
    EXPECT_TRUE(items.AddItem(6, 5));  // taken: first empty cell
    EXPECT_EQ(items[0], 6);
    EXPECT_TRUE(items.AddItem(7, -1));
    EXPECT_EQ(items[1], 7);
    // Cells run from 0 to 99, so 100 is out of range just as -1 is, and both fall back to the
    // first empty cell. Cells 0 and 1 hold 6 and 7 by now, so 8 lands in cell 2.
    EXPECT_TRUE(items.AddItem(8, 100));
    EXPECT_EQ(items[2], 8);
    for (int i = 0; i < 100; ++i) items[i] = 1;
    EXPECT_FALSE(items.AddItem(9, 3));
    EXPECT_EQ(items.ToItems(), std::vector<uint16_t>(100, 1));
}

TEST(CShopItems, NoDuplicatesAndAZeroIdLeavesTheListEmpty) {
    CShopItems shop;
    // Id 0 stands for an empty shop slot, so adding it reports success but leaves the count at 0.
    EXPECT_TRUE(shop.AddItem(0));
    EXPECT_EQ(shop.GetTotalCount(), 0);
    EXPECT_TRUE(shop.AddItem(3));
    EXPECT_TRUE(shop.AddItem(4));
    EXPECT_FALSE(shop.AddItem(3));
    EXPECT_EQ(shop.ToItems(), (std::vector<uint16_t>{3, 4}));
    // The ids 1 to 256 fill every slot and do not include 999, so the refusal below comes from the
    // lack of room, not from the duplicate check.
    for (int i = 0; i < 256; ++i) shop[i] = static_cast<uint16_t>(i + 1);
    EXPECT_FALSE(shop.AddItem(999));
    EXPECT_EQ(shop.GetTotalCount(), 256);
}

TEST(CEquipUnit, OpenSlotsAreUsedUpToFive) {
    CEquipUnit unit;
    EXPECT_EQ(unit.GetOpenSlots(), 3);
    // The field is written directly here, so it is GetOpenSlots that brings 65535 down to 5.
    unit.slots = 65535;
    EXPECT_EQ(unit.GetOpenSlots(), 5);
}

class BattleResultTest : public ::testing::Test {
protected:
    void TearDown() override { CGData::Instance().Reset(); }
    // The level set here stays in force after the call, so a later getter without a difficulty
    // argument reads at the level of the last Win.
    void Win(int battle, int difficulty, int score = 100, int lost = 0) {
        CGData::Instance().SetLevel(difficulty);
        BattleResult r;
        r.score = score;
        r.lifeLost = lost;
        results.SetBattleResult(battle, r);
    }
    CBattleResult results;
};

TEST_F(BattleResultTest, RankFollowsTheLivesLost) {
    struct Case {
        int score, lost, rank;
    };
    int battle = 1;
    // A score of 0 means not won and ranks 0 even with no life lost. Ten lives lost still give
    // rank 2 and eleven give 1, while -1 does not count as flawless. Each case takes its own
    // battle, since stored results merge and an earlier case would otherwise show through.
    for (const Case& c : {Case{0, 0, 0}, Case{100, 0, 3}, Case{100, 10, 2}, Case{100, 11, 1}, Case{100, -1, 2}}) {
        Win(battle, 0, c.score, c.lost);
        EXPECT_EQ(results.GetRank(battle), c.rank) << c.score << " " << c.lost;
        ++battle;
    }
    // Battles are numbered 1 to 32, so these two lie just outside on either side.
    EXPECT_EQ(results.GetRank(0), 0);
    EXPECT_EQ(results.GetRank(33), 0);
}

TEST_F(BattleResultTest, MaxLevelComesFromBattleSeven) {
    EXPECT_EQ(results.GetMaxLevel(), 0);
    Win(7, 2);
    EXPECT_EQ(results.GetMaxLevel(), 2);
    CBattleResult normalOnly;
    // Winning battle 7 at level 0 opens level 1, whereas the win at level 2 above stays at 2, the
    // highest level.
    CGData::Instance().SetLevel(0);
    normalOnly.SetBattleResult(7, BattleResult{10, 0, 0, 0});
    EXPECT_EQ(normalOnly.GetMaxLevel(), 1);
}

TEST_F(BattleResultTest, AvailableAndCompleteBattles) {
    EXPECT_EQ(results.GetMaxAvailableBattle(0), 1);
    Win(1, 0);
    Win(2, 0);
    // Battle 3 is left out on purpose: the unbroken run ends at 2, so 3 is the next available
    // battle and the win in 4 counts for neither number.
    Win(4, 0);
    EXPECT_EQ(results.GetMaxAvailableBattle(0), 3);
    EXPECT_EQ(results.GetCompleteBattle(0), 2);
    EXPECT_EQ(results.GetCompleteBattle(), 2);  // current difficulty is 0
    for (int b = 1; b <= 7; ++b) Win(b, 1);
    EXPECT_EQ(results.GetMaxAvailableBattle(1), 7);
    EXPECT_EQ(results.GetCompleteBattle(1), 7);
    // Difficulties run from 0 to 2; asking for 3 gives the same answer as a difficulty without
    // wins.
    EXPECT_EQ(results.GetMaxAvailableBattle(3), 1);
}

TEST_F(BattleResultTest, EndlessOnlyForCampaignBattlesWonAtTheCurrentDifficulty) {
    // Battle 8 is won too, but it lies beyond the seven campaign battles.
    Win(8, 0);
    Win(3, 0);
    EXPECT_FALSE(results.IsEnableEndless(8));
    EXPECT_TRUE(results.IsEnableEndless(3));
    CGData::Instance().SetLevel(1);
    EXPECT_FALSE(results.IsEnableEndless(3));
}

TEST_F(BattleResultTest, StoringKeepsTheBestScoreAndTheFewestLivesLostEachOnItsOwn) {
    Win(2, 1, 500, 4);
    Win(2, 1, 300, 2);
    // The third win has the best score but the most lives lost, so the stored record mixes 600
    // from this win with 2 from the second.
    Win(2, 1, 600, 9);
    EXPECT_EQ(results.GetBattleResult(2).score, 600);
    EXPECT_EQ(results.GetBattleResult(2).lifeLost, 2);
    // The last two values are the endless score and the wave count. Each keeps its own maximum,
    // 1200 from this call and 40 from the next, and the score of 0 does not lower the stored 600.
    EXPECT_TRUE(results.SetBattleResult(2, BattleResult{0, 0, 1200, 35}));
    EXPECT_TRUE(results.SetBattleResult(2, BattleResult{0, 0, 900, 40}));
    EXPECT_EQ(results.GetBattleResult(2).endlessScore, 1200);
    EXPECT_EQ(results.GetEndlessWaveCount(2), 40);
    EXPECT_EQ(results.GetBattleResult(2).score, 600);
    EXPECT_FALSE(results.SetBattleResult(33, BattleResult{1, 0, 0, 0}));
    EXPECT_FALSE(results.SetBattleResult(0, BattleResult{1, 0, 0, 0}));
    EXPECT_EQ(results.GetEndlessWaveCount(33), 0);
}

TEST(CGameData, UpgradeAndEnable) {
    CGameData data;
    EXPECT_FALSE(data.Upgrade(9));
    EXPECT_FALSE(data.Upgrade(-1));
    EXPECT_FALSE(data.Upgrade(0));  // locked
    data.EnableSkill(0);
    // 255 marks a skill that is unlocked but not yet upgraded, while 0 means locked. Upgrade must
    // treat 255 as a special case and go to 1, because a plain increment of the byte would wrap to
    // 0 and lock the skill again.
    EXPECT_EQ(data.skill[0], 255);
    EXPECT_TRUE(data.Upgrade(0));
    EXPECT_EQ(data.skill[0], 1);
    data.skill[1] = 3;
    EXPECT_TRUE(data.Upgrade(1));
    EXPECT_EQ(data.skill[1], 4);
    // Enabling only acts on a locked skill, so the level already reached is kept.
    data.EnableSkill(1);
    EXPECT_EQ(data.skill[1], 4);
    data.EnableSkill(9);
}

TEST(CStatistics2, ResetKeepsTheReviewPromptCounter) {
    CStatistics2 stats;
    stats.killed = 3;
    stats.goldEarned = 2;
    stats.reviewPrompt = 2;
    stats.reserved[5] = 1;
    stats.Reset();
    EXPECT_EQ(stats.killed, 0);
    EXPECT_EQ(stats.goldEarned, 0);
    EXPECT_EQ(stats.reviewPrompt, 2);
    EXPECT_EQ(stats.reserved[5], 0);
}

// Every counter of the save adds through one helper that stops at its type's limits.
TEST(AddSaturated, StopsAtTheTypesLimits) {
    // The opposite extremes INT32_MAX and INT32_MIN add up to -1, which is in range and must not
    // be clamped.
    const struct {
        int32_t value;
        long long n;
        int32_t sum;
    } cases[] = {{INT32_MAX, 1, INT32_MAX},          {INT32_MAX - 1, 1, INT32_MAX}, {0, LLONG_MAX, INT32_MAX},
                 {INT32_MIN, -1, INT32_MIN},         {5, LLONG_MIN, INT32_MIN},     {-3, 5, 2},
                 {INT32_MAX, INT32_MIN, -1},         {100, -100, 0}};
    for (const auto& c : cases) {
        int32_t value = c.value;
        AddSaturated(value, c.n);
        EXPECT_EQ(value, c.sum) << c.value << " + " << c.n;
    }
    uint8_t byte = 250;
    AddSaturated(byte, 10);
    EXPECT_EQ(byte, 255);
    float gold = std::numeric_limits<float>::max();
    // LLONG_MAX is far smaller than the spacing between floats of this size, so the sum rounds
    // back to the largest finite value.
    AddSaturated(gold, LLONG_MAX);
    EXPECT_EQ(gold, std::numeric_limits<float>::max());
    CMoney money;
    money.gold = INT32_MAX - 5;
    money.AddGold(INT32_MAX);
    EXPECT_EQ(money.gold, INT32_MAX);
}

// Unsigned counters take the most negative addend too, and a float that is already infinite or not
// a number is left as it is rather than made the largest finite float.
TEST(AddSaturated, UnsignedCountersAndFloatsThatAreNotFinite) {
    // For an unsigned counter 5 - 6 must give 0, not wrap to 4294967295. LLONG_MIN has no positive
    // counterpart in its type, so subtracting its negated value would overflow.
    const struct {
        uint32_t value;
        long long n;
        uint32_t sum;
    } cases[] = {{5, LLONG_MIN, 0},         {5, -5, 0},       {5, -6, 0},         {UINT32_MAX, LLONG_MAX, UINT32_MAX},
                 {UINT32_MAX - 1, 1, UINT32_MAX}, {0, LLONG_MIN + 1, 0}, {7, 3, 10}};
    for (const auto& c : cases) {
        uint32_t value = c.value;
        AddSaturated(value, c.n);
        EXPECT_EQ(value, c.sum) << c.value << " + " << c.n;
    }
    uint16_t small = 3;
    AddSaturated(small, LLONG_MIN);
    EXPECT_EQ(small, 0);
    const float inf = std::numeric_limits<float>::infinity();
    for (float v : {inf, -inf}) {
        for (long long n : {LLONG_MIN, -1LL, 1LL, LLONG_MAX}) {
            float value = v;
            AddSaturated(value, n);
            EXPECT_EQ(value, v) << v << " + " << n;
        }
    }
    float nan = std::numeric_limits<float>::quiet_NaN();
    AddSaturated(nan, 1);
    // A NaN compares unequal even to itself, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(nan));
    float lowest = std::numeric_limits<float>::lowest();
    AddSaturated(lowest, LLONG_MIN);
    EXPECT_EQ(lowest, std::numeric_limits<float>::lowest());
    float earned = 2.5f;
    AddSaturated(earned, -3);
    // A float counter has no floor at zero. Both 2.5 and -0.5 are exact in binary, so the plain
    // comparison holds.
    EXPECT_EQ(earned, -0.5f);
}

}  // namespace
