// The built-in battles as the balance player plays them in its several styles, at three seeds: the
// margins the data set is tuned to.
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

constexpr int kNormal = 0, kNightmare = 1, kHell = 2;
constexpr int kBattles = 7;
constexpr int kMinNormalLives = 5;
constexpr int kLastIdleWave = 3;
constexpr int kFirstLostByAPoorPlay = 4;
constexpr int kFirstLostAtHell = 2;
constexpr int kFullWinsAtHell = 2;         // the first battles
constexpr int kFirstNeedingUpgrades = 5;
constexpr int kMostNightmareWinsOfAPlainPlay = 2;  // of battles 3 to 7
constexpr int kMinEndlessWaves = 12;

bool Won(const Outcome& o) { return o.ended && o.won; }

class Balance : public BattleTest, public ::testing::WithParamInterface<long> {
protected:
    // Battles 1..7 of one difficulty, mode and player.
    static std::vector<Round> Row(int level, Style style, int mode = Globaldef::BATTLEMODE_CLASSIC) {
        std::vector<Round> rounds;
        for (int battle = 1; battle <= kBattles; ++battle) rounds.push_back({battle, level, mode, style});
        return rounds;
    }
    static std::vector<Round> Join(std::vector<Round> a, const std::vector<Round>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static std::vector<Outcome> Play(const std::vector<Round>& rounds) { return balance::PlayRounds(rounds, GetParam()); }
    // The outcomes of a play from the first index on.
    static std::vector<Outcome> From(const std::vector<Outcome>& all, size_t first) {
        return {all.begin() + static_cast<long>(first), all.end()};
    }
};

// Every sensible play wins the Normal campaign, with lives to spare that fall, broadly, from the
// first battle to the last.
TEST_P(Balance, EverySensiblePlayWinsTheNormalCampaignWithLivesToSpareFewerLaterOn) {
    for (Style style : {Style::kPlain, Style::kSwarm, Style::kFew}) {
        const std::vector<Outcome> normal = Play(Row(kNormal, style));
        ASSERT_EQ(normal.size(), 7u);
        for (const Outcome& o : normal) {
            EXPECT_TRUE(Won(o)) << balance::TableLine(&o);
            EXPECT_EQ(o.waves, o.totalWaves) << balance::TableLine(&o);
            EXPECT_GE(o.lives, style == Style::kPlain ? kMinNormalLives : 1) << balance::TableLine(&o);
            EXPECT_GE(o.stars, 1) << balance::TableLine(&o);
            EXPECT_TRUE(CGStorageData::Instance().battleResult.IsComplete(o.round.battle, 0)) << "the win is stored";
        }
        if (style != Style::kPlain) continue;
        EXPECT_LE(normal.back().lives, normal.front().lives) << "the last battle is harder than the first";
        EXPECT_LE(normal[4].lives + normal[5].lives + normal[6].lives, normal[0].lives + normal[1].lives + normal[2].lives)
            << "the lives left fall, broadly";
    }
}

TEST_P(Balance, PlacingNothingLosesEveryBattleByTheThirdWave) {
    for (const Outcome& o : Play(Row(kNormal, Style::kIdle))) {
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
        EXPECT_LE(o.waves, kLastIdleWave) << balance::TableLine(&o);
    }
}

TEST_P(Balance, StartingOnlyWhenTheSecondWaveComesLosesFromBattleFourOn) {
    for (const Outcome& o : From(Play(Row(kNormal, Style::kLate)), kFirstLostByAPoorPlay - 1))
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
}

// From battle 5 on, a swarm that is never upgraded loses at Nightmare, and at Normal keeps fewer
// lives than the plays that upgrade with the same money.
TEST_P(Balance, UpgradesMatterFromBattleFiveOn) {
    const size_t first = kFirstNeedingUpgrades - 1;
    for (const Outcome& o : From(Play(Row(kNightmare, Style::kSwarm)), first))
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
    const std::vector<Outcome> swarm = Play(Row(kNormal, Style::kSwarm));
    for (Style style : {Style::kPlain, Style::kFew}) {
        const std::vector<Outcome> upgrading = Play(Row(kNormal, style));
        for (size_t i = first; i < swarm.size(); ++i)
            EXPECT_LT(swarm[i].lives, upgrading[i].lives)
                << balance::TableLine(&swarm[i]) << "\n" << balance::TableLine(&upgrading[i]);
    }
}

TEST_P(Balance, NightmareBeatsAPlainPlayInMostOfBattlesThreeToSeven) {
    int wins = 0;
    for (const Outcome& o : From(Play(Row(kNightmare, Style::kPlain)), 2)) wins += Won(o);
    EXPECT_LE(wins, kMostNightmareWinsOfAPlainPlay);
}

TEST_P(Balance, HellBeatsAPlainPlayFromBattleTwoOn) {
    for (const Outcome& o : From(Play(Row(kHell, Style::kPlain)), kFirstLostAtHell - 1))
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
}

// The campaign's meta game: the full player, on the save the Normal campaign left, wins every
// Nightmare battle with its skills, items and spells, and on from there the first battles of Hell.
TEST_P(Balance, SkillsItemsAndSpellsTheCampaignBroughtWinEveryNightmareBattleAndTheFirstOfHell) {
    const std::vector<Outcome> all =
        Play(Join(Join(Row(kNormal, Style::kPlain), Row(kNightmare, Style::kFull)), Row(kHell, Style::kFull)));
    ASSERT_EQ(all.size(), 3u * kBattles);
    for (size_t i = kBattles; i < 2u * kBattles; ++i) EXPECT_TRUE(Won(all[i])) << balance::TableLine(&all[i]);
    for (size_t i = 2u * kBattles; i < 2u * kBattles + kFullWinsAtHell; ++i)
        EXPECT_TRUE(Won(all[i])) << balance::TableLine(&all[i]);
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

TEST_P(Balance, EndlessLastsTwelveWavesOnEveryMapAndIsLostInTheEnd) {
    for (const Outcome& o : Play(Row(kNormal, Style::kPlain, Globaldef::BATTLEMODE_ENDLESS))) {
        EXPECT_TRUE(o.ended && !o.won) << balance::TableLine(&o);
        EXPECT_GE(o.waves, kMinEndlessWaves) << balance::TableLine(&o);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Balance, ::testing::Values(1L, 2L, 3L));

}  // namespace
