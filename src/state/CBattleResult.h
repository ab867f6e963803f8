// The saved results of battles 1..32 at difficulties 0..2; "current" is the live difficulty.
#pragma once

#include <array>
#include <cstddef>

#include "state/BattleResult.h"

class CBattleResult {
public:
    static constexpr int kBattles = 32;
    static constexpr int kLevels = 3;
    static constexpr int kCampaign = 7;

    // True when the battle (1..32) has a score above 0 at the difficulty (0..2).
    bool IsComplete(int battle, int difficulty) const;
    // The highest difficulty open: 2 when battle 7 is won at Nightmare or Hell, 1 at Normal, else 0.
    int GetMaxLevel() const;
    // The first of battles 1..7 without a score at the difficulty; 7 when all have one.
    int GetMaxAvailableBattle(int difficulty) const;
    int GetMaxAvailableBattle() const { return GetMaxAvailableBattle(GetLevel()); }
    // How many of battles 1..7, from battle 1, are won in an unbroken run.
    int GetCompleteBattle(int difficulty) const;
    int GetCompleteBattle() const { return GetCompleteBattle(GetLevel()); }
    // The most endless waves of the battle at the current difficulty; 0 out of range.
    int GetEndlessWaveCount(int battle) const { return Find(battle, GetLevel()).endlessWave; }
    // Stars at the current difficulty: 0 unwon, 3 no life lost, 2 up to 10 lost, 1 more.
    int GetRank(int battle) const;
    // True for a battle 1..7 won at the current difficulty.
    bool IsEnableEndless(int battle) const;
    // Stores one outcome at the current difficulty, keeping the best values; false out of range.
    bool SetBattleResult(int battle, const BattleResult& r);
    // The record at the current difficulty; all zero out of range.
    BattleResult GetBattleResult(int battle) const { return Find(battle, GetLevel()); }

    // The record of battle b at difficulty d, number (b - 1) * 3 + d (0..95).
    BattleResult& At(int index) { return m_results[static_cast<std::size_t>(index)]; }
    const BattleResult& At(int index) const { return m_results[static_cast<std::size_t>(index)]; }
    static constexpr int kRecords = kBattles * kLevels;

    // The live difficulty.
    static int GetLevel();

private:
    static bool InRange(int battle, int difficulty) {
        return battle >= 1 && battle <= kBattles && difficulty >= 0 && difficulty < kLevels;
    }
    static int Index(int battle, int difficulty) { return (battle - 1) * kLevels + difficulty; }
    BattleResult Find(int battle, int difficulty) const {
        return InRange(battle, difficulty) ? At(Index(battle, difficulty)) : BattleResult();
    }

    std::array<BattleResult, kRecords> m_results{};
};
