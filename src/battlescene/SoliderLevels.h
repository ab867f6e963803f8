// The tree of a soldier kind's nine levels: 1 → 2 → 3, then 3 → 4 → 5 → 6 or 3 → 7 → 8 → 9.
#pragma once

namespace SoliderLevels {

// The number of levels of a kind.
constexpr int kCount = 9;
// The level with two next levels.
constexpr int kBranch = 3;

// Whether a level has a next one: every level of 1..8 but the final 6.
bool HasNext(int level);
// The level an upgrade leads to: from 3 the first (choice 0, level 4) or second branch (choice 1,
// level 7), from any other level the one after it.
int NextLevel(int level, int choice);
// The tier number of a level: the level itself for 1..6, the level less 3 on the second branch.
int Tier(int level);
// The place of a level in its tier of three, 0..2: the star frame it shows.
int StarIndex(int level);

}  // namespace SoliderLevels
