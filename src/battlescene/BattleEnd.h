// The rules that settle a battle's end: stars, the jewel bonus, the item drop and the analytics text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battledata/Reward.h"

namespace BattleEnd {

// Points a life left is worth in the score.
constexpr int kLifeScore = 43;

// Classic stars: 0 without lives, 1 below half the initial lives, 2 below them, else 3.
int ClassicStars(int lives, int initLife);
// Endless stars from the waves started: 0 up to 99, 1 up to 299, 2 up to 499, else 3.
int EndlessStars(int waves);
// Lives lost against the battle file's initial lives; never below 0 (the life skill adds lives).
int LifeLost(int lives, int initLife);
// Whether a win counts as perfect for the drop roll: no life lost.
bool IsPerfect(int lives, int initLife);
// The jewels a win adds: 1 + 4 x lives / initLife; the ratio counts as 1 without initial lives.
int JewelBonus(int lives, int initLife);
// The item of the first drop whose roll hits, even an item 0; 0 when none hits.
uint16_t RollDrop(const std::vector<Reward::DropItem>& drops, bool perfect);

// What the analytics event reports of one battle.
struct EventValues {
    bool endless = false;
    int battle = 0;
    int level = 0;
    int wave = 0;
    int life = 0;
    int jewel = 0;
    bool cancelled = false;
};
// "battle,<classic|endless>,battle=B|level=D|wave=W|life=L|jewel=J|Cancel=0/1".
std::string EventText(const EventValues& values);

}  // namespace BattleEnd
