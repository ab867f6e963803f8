/*
 * Builds one wave group from a record, bounding the entrance number, the defences and the money,
 * while count, hp and heal are taken as read.
 */
#include "battledata/GroupReader.h"

#include "attr/AttrLoad.h"
#include "battledata/CBattleData.h"
#include "battledata/ItemId.h"
#include "core/TableBounds.h"
#include "datafile/CRecord.h"

#include <string>
#include <utility>

namespace {

// The match is exact, so "True" or "1" gives 0, the walking kind.
int FlyKind(const std::string& text) {
    if (text == "true") return 1;
    if (text == "direct") return 2;
    return 0;
}

// Entry 0 means no fixed entrance. With 3 entrances, 5 becomes 3 and -1 becomes 0; with none,
// every entry becomes 0.
int ClampEntry(int entry, int entryCount) {
    if (entry < 0) return 0;
    return entry > entryCount ? entryCount : entry;
}

// "item1", "item2", ...: id|chance until the first id below 1; ids above 65535 are left out.
void ReadItemDrops(const CRecord& record, std::vector<Globaldef::DropItem>& items) {
    for (int i = 1;; ++i) {
        Globaldef::DropItem drop;
        record.ToInt(CBattleData::CombString("item", i), drop.value, drop.prob);
        // An id of 0 in item2 hides item3, whereas an id that is too large is skipped and the scan
        // goes on.
        if (drop.value < 1) return;
        if (IsItemId(drop.value)) items.push_back(drop);
    }
}

}  // namespace

GroupInfo ReadGroup(const CRecord& record, int entryCount) {
    using Globaldef::RecordFloat;
    GroupInfo g;
    g.name = record.ToString("name");
    g.interval = RecordFloat(record, "interval");
    g.count = record.ToInt("count");
    g.entry = ClampEntry(record.ToInt("entry"), entryCount);
    Globaldef::EnemyInfo& info = g.info;
    info.speed = RecordFloat(record, "speed");
    info.hp = record.ToInt("hp");
    // The first pair is spelled out because the list's element type is deduced from it; bare
    // braces cannot supply one. Defences may be negative.
    for (auto [key, defence] : {std::pair{"physical", &info.physical}, {"fire", &info.fire}, {"water", &info.water},
                                {"light", &info.light}, {"earth", &info.earth}})
        *defence = Globaldef::RecordInt(record, key, -kDefenceBound, kDefenceBound);
    info.heal = record.ToInt("heal");
    info.money = Globaldef::RecordInt(record, "money", 0, kMaxMoney);
    record.ToInt("jewel", info.jewel.value, info.jewel.prob);
    info.fly = FlyKind(record.ToString("fly"));
    ReadItemDrops(record, info.items);
    g.cost = RecordFloat(record, "cost");
    g.begin = record.ToInt("begin");
    return g;
}
