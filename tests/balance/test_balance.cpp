// The built-in battles as the balance player plays them: the margins the data set is tuned to.
#include <gtest/gtest.h>

#include <vector>

#include "battlescene/BattleTest.h"
#include "player/BalancePlayer.h"
#include "state/BattleMode.h"
#include "state/CGStorageData.h"

namespace {

using balance::Outcome;
using balance::Round;
using balance::Style;

constexpr long kSeed = 1;
constexpr int kBattles = 7;
constexpr int kMinNormalLives = 5;
constexpr int kLastIdleWave = 3;
constexpr int kFirstLostAtHell = 4;
constexpr int kMinEndlessWaves = 12;

class Balance : public BattleTest {
protected:
    // Battles 1..7 of one difficulty, mode and player.
    static std::vector<Round> Row(int level, int mode, Style style) {
        std::vector<Round> rounds;
        for (int battle = 1; battle <= kBattles; ++battle) rounds.push_back({battle, level, mode, style});
        return rounds;
    }
    static std::vector<Round> Join(std::vector<Round> a, const std::vector<Round>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static std::vector<Outcome> Play(const std::vector<Round>& rounds) { return balance::PlayRounds(rounds, kSeed); }
};

TEST_F(Balance, APlainPlayWinsTheNormalCampaignWithLivesToSpareFewerLaterOn) {
    const std::vector<Outcome> normal = Play(Row(0, Globaldef::BATTLEMODE_CLASSIC, Style::kPlain));
    ASSERT_EQ(normal.size(), 7u);
    for (const Outcome& o : normal) {
        EXPECT_TRUE(o.ended && o.won) << balance::TableLine(&o);
        EXPECT_EQ(o.waves, o.totalWaves) << balance::TableLine(&o);
        EXPECT_GE(o.lives, kMinNormalLives) << balance::TableLine(&o);
        EXPECT_GE(o.stars, 1) << balance::TableLine(&o);
        EXPECT_TRUE(CGStorageData::Instance().battleResult.IsComplete(o.round.battle, 0)) << "the win is stored";
    }
    EXPECT_LE(normal.back().lives, normal.front().lives) << "the last battle is the hardest";
    EXPECT_LE(normal[4].lives + normal[5].lives + normal[6].lives, normal[0].lives + normal[1].lives + normal[2].lives)
        << "the lives left fall, broadly";
}

TEST_F(Balance, PlacingNothingLosesEveryBattleByTheThirdWave) {
    for (const Outcome& o : Play(Row(0, Globaldef::BATTLEMODE_CLASSIC, Style::kIdle))) {
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
        EXPECT_LE(o.waves, kLastIdleWave) << balance::TableLine(&o);
    }
}

TEST_F(Balance, HellBeatsAPlainPlayFromBattleFourOn) {
    for (const Outcome& o : Play(Row(2, Globaldef::BATTLEMODE_CLASSIC, Style::kPlain))) {
        if (o.round.battle < kFirstLostAtHell) continue;
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
    }
}

TEST_F(Balance, SkillsItemsAndSpellsTheCampaignBroughtWinEveryNightmareBattle) {
    const std::vector<Outcome> all = Play(Join(Row(0, Globaldef::BATTLEMODE_CLASSIC, Style::kPlain),
                                               Row(1, Globaldef::BATTLEMODE_CLASSIC, Style::kFull)));
    for (size_t i = kBattles; i < all.size(); ++i) EXPECT_TRUE(all[i].ended && all[i].won) << balance::TableLine(&all[i]);
    const CGameData& learned = CGStorageData::Instance().gameData;
    int spells = 0;
    for (int type : {6, 7, 8}) {
        const int state = learned.skill[static_cast<size_t>(type)];
        spells += state >= 1 && state != CGameData::kUnlocked;
    }
    EXPECT_GE(spells, 1) << "the campaign's jewels bought spells";
    int equipped = 0;
    for (const CEquipUnit& unit : CGStorageData::Instance().equip)
        for (uint16_t id : unit.item) equipped += id != 0;
    EXPECT_GE(equipped, 3) << "the campaign's drops were equipped";
}

TEST_F(Balance, EndlessLastsTwelveWavesOnEveryMapAndIsLostInTheEnd) {
    for (const Outcome& o : Play(Row(0, Globaldef::BATTLEMODE_ENDLESS, Style::kPlain))) {
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
        EXPECT_GE(o.waves, kMinEndlessWaves) << balance::TableLine(&o);
    }
}

}  // namespace
