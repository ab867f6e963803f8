/*
 * Scales a wave group with a level record and picks an entrance for each enemy. Scale multiplies
 * the group's own values, so a second call would scale them again. GetEntry advances entryCursor,
 * so successive calls rotate through the entrances.
 */
#include "battlemodel/GroupInfo.h"

#include <initializer_list>
#include <vector>

#include "battlemodel/LevelConfig.h"
#include "state/CGData.h"
#include "util/Truncate.h"

namespace {

// (int)(v × k + 0.5): the product in float, the half added in double; saturates beyond the int range.
int RoundScaled(int v, float k) { return Globaldef::TruncToInt(static_cast<double>(static_cast<float>(v) * k) + 0.5); }

// The cursor's value before the step; it counts on as an unsigned number.
unsigned Step(int& cursor) {
    const unsigned i = static_cast<unsigned>(cursor);
    cursor = static_cast<int>(i + 1u);
    return i;
}

int AddResistance(int defence, int resistance) {
    const long long v = static_cast<long long>(defence) + resistance;
    // The cap of 100 means 70 plus 40 gives 100; there is no lower limit at 0.
    return v > 100 ? 100 : Globaldef::TruncToInt(static_cast<double>(v));
}

}  // namespace

void GroupInfo::SetLevel(int difficulty) {
    Scale(LevelConfig::Instance().GetConfig(difficulty, CGData::Instance().GetBattle()));
}

void GroupInfo::Scale(const LevelData& k) {
    info.hp = RoundScaled(info.hp, k.hp);
    cost = cost * k.hp;
    info.speed = info.speed * k.speed;
    for (int* d : {&info.physical, &info.fire, &info.water, &info.light, &info.earth})
        *d = AddResistance(*d, k.resistance);
    info.money = RoundScaled(info.money, k.money);
    // Jewel chance and count are cut while hit points and money are rounded: 5 × 1.5 becomes a
    // count of 7 but 8 hit points.
    info.jewel.prob = Globaldef::TruncToInt(static_cast<float>(info.jewel.prob) * k.jewel);
    count = Globaldef::TruncToInt(static_cast<float>(count) * k.count);
}

Entry GroupInfo::GetEntry(bool fly) {
    const std::vector<Entry>& entries = CGData::Instance().GetEntries();
    const unsigned n = static_cast<unsigned>(entries.size());
    // A fixed entrance leaves the cursor alone, and a number outside the list gives a default
    // Entry.
    if (entry != 0) return entry > 0 && static_cast<unsigned>(entry) <= n ? entries[entry - 1] : Entry();
    if (n == 0) return Entry();
    const unsigned first = Step(entryCursor);
    if (fly) return entries[first % n];
    unsigned i = first;
    // Walkers skip flyers' entrances, trying each entrance at most once. If only the second of
    // three is for flyers, a cursor at 1 moves on to index 2 and the next call starts at index 0.
    // When all are for flyers, the first one tried is used.
    for (unsigned tried = 1; entries[i % n].fly && tried < n; ++tried) i = Step(entryCursor);
    return entries[(entries[i % n].fly ? first : i) % n];
}
