// One wave group: how many enemies of one kind, how far apart, through which entrance.
#pragma once

#include <string>

#include "rules/EnemyInfo.h"
#include "state/Entry.h"

struct LevelData;

struct GroupInfo {
    int count = 0;         // enemies the group sends
    float interval = 0;    // wave seconds between the previous enemy's due time and each of these
    std::string name;      // the enemy's frame base name
    int entry = 0;         // 1-based entrance; 0 chooses one per enemy
    Globaldef::EnemyInfo info;
    float cost = 0;        // endless mode: hit points per unit of money given out so far
    int begin = 0;         // endless mode: lowest endless wave at which its template may come
    int firstSlot = 0;     // its first enemy slot in its wave
    int entryCursor = 0;   // rotating position of automatic entrances

    // Scales the group for difficulty at the current battle with the level table.
    void SetLevel(int difficulty);
    // Scales the group in place with one level record.
    void Scale(const LevelData& k);
    // The entrance of the next enemy from the map's entrance list; fly for every flying kind.
    Entry GetEntry(bool fly);
};
