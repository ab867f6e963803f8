/*
 * Numbers a forked upgrade path with plain arithmetic, in stretches of three levels.
 */
#include "battlescene/SoliderLevels.h"

namespace SoliderLevels {

namespace {
constexpr int kFirstBranchEnd = 6, kSecondBranchStart = 7, kTierSize = 3;
}

bool HasNext(int level) { return level >= 1 && level < kCount && level != kFirstBranchEnd; }

int NextLevel(int level, int choice) { return level == kBranch ? kTierSize * choice + kBranch + 1 : level + 1; }

int Tier(int level) { return level >= kSecondBranchStart ? level - kTierSize : level; }

// Level 7 gives 6 % 3 = 0, so each stretch starts at 0 again.
int StarIndex(int level) { return (level - 1) % kTierSize; }

}  // namespace SoliderLevels
