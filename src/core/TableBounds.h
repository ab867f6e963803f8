// The ranges that table numbers are kept to where they are read: wide enough for any value a
// designer would write, narrow enough that no sum or product the game makes of them overflows.
#pragma once

// The battle purse: the live money's range, so also the range of prices, sale prices, the starting
// money and what one kill pays.
constexpr int kMaxMoney = 65535;
// The starting lives of a battle (43 points a life stay far inside the score's range).
constexpr int kMaxLives = 65535;
// The gold and jewels a battle's reward adds to the save.
constexpr int kMaxRewardCount = 65535;
// One damage number of a soldier level (a shot, before defences and criticals).
constexpr int kMaxShotDamage = 65535;
// A chance in percent.
constexpr int kMaxPercent = 100;
// An enemy's defence in percent lies within plus or minus this: above 100 it blocks as 100 does,
// below 0 it adds damage.
constexpr int kDefenceBound = 65535;
// Shots a second of one soldier level.
constexpr float kMaxShotsPerSecond = 1000.0f;
