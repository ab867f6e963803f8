/*
 * Keeps the best result of each battle and difficulty and derives progress, stars and unlocks from
 * the scores. Queries read through Find, which gives a zero record out of range, so a bad battle
 * number simply reads as unwon.
 */
#include "state/CBattleResult.h"

#include <algorithm>

#include "state/CGData.h"

int CBattleResult::GetLevel() { return CGData::Instance().GetLevel(); }

bool CBattleResult::IsComplete(int battle, int difficulty) const { return Find(battle, difficulty).score > 0; }

int CBattleResult::GetMaxLevel() const {
    if (IsComplete(kCampaign, 2) || IsComplete(kCampaign, 1)) return 2;
    return IsComplete(kCampaign, 0) ? 1 : 0;
}

int CBattleResult::GetMaxAvailableBattle(int difficulty) const {
    for (int battle = 1; battle <= kCampaign; ++battle) {
        if (Find(battle, difficulty).score == 0) return battle;
    }
    return kCampaign;
}

int CBattleResult::GetCompleteBattle(int difficulty) const {
    // Stops at the first gap: with battles 1, 2 and 4 won the count is 2.
    int count = 0;
    while (count < kCampaign && Find(count + 1, difficulty).score != 0) ++count;
    return count;
}

int CBattleResult::GetRank(int battle) const {
    const BattleResult r = Find(battle, GetLevel());
    // An unwon record also has lifeLost 0, so it must be ruled out before the three-star test.
    if (r.score <= 0) return 0;
    if (r.lifeLost == 0) return 3;
    return r.lifeLost <= 10 ? 2 : 1;
}

bool CBattleResult::IsEnableEndless(int battle) const {
    return battle >= 1 && battle <= kCampaign && IsComplete(battle, GetLevel());
}

bool CBattleResult::SetBattleResult(int battle, const BattleResult& r) {
    const int difficulty = GetLevel();
    if (!InRange(battle, difficulty)) return false;
    BattleResult& stored = At(Index(battle, difficulty));
    // Endless bests are merged before the score test, so an outcome without a classic win still
    // counts for them.
    stored.endlessScore = std::max(stored.endlessScore, r.endlessScore);
    stored.endlessWave = std::max(stored.endlessWave, r.endlessWave);
    if (r.score <= 0) return true;
    // The first win copies lifeLost, since a minimum against the initial 0 would always stay 0.
    if (stored.score == 0) {
        stored.score = r.score;
        stored.lifeLost = r.lifeLost;
    } else {
        stored.score = std::max(stored.score, r.score);
        stored.lifeLost = std::min(stored.lifeLost, r.lifeLost);
    }
    return true;
}
