/*
 * Loads base levels per soldier kind and derives from them the current levels the rest of the game
 * reads. Load fills the base tables through ReadInfo and ReadLevel, then UpdateSoliderInfo
 * rebuilds each kind: KindBonus gathers what all its levels share, and ApplyLevel combines that
 * with each level's own item. A rebuild starts from the untouched base values, so repeated bonus
 * notices don't compound.
 */
#include "rules/CSoliderData.h"

#include "attr/AttrLoad.h"
#include "core/Design.h"
#include "core/LongLived.h"
#include "core/TableBounds.h"
#include "datafile/CIni.h"
#include "rules/CItemData.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/Truncate.h"

using Globaldef::SoliderInfo;
using Globaldef::TruncToInt;

namespace {

// Indexed by soldier kind, so the order must match SOLIDER_TYPE.
const char* const kSections[Globaldef::kSoliderKinds] = {"gun", "tank", "tower", "ml"};

// Every number of a level is kept to the game's bounds (core/TableBounds.h) as it is read.
SoliderInfo ReadLevel(const CRecord& r) {
    using Globaldef::RecordFloat;
    using Globaldef::RecordInt;
    SoliderInfo s;
    s.name = r.ToString("name");
    s.filename = r.ToString("filename");
    s.animation = r.ToString("animation");
    s.effect = r.ToString("effect");
    s.effect_type = Globaldef::EffectTypeFromName(r.ToString("effect_type"));
    s.speed = RecordFloat(r, "speed", 0.0f, kMaxShotsPerSecond);
    // Any text but "false" permits it, whereas animate below needs exactly "true".
    s.can_attack_fly = r.ToString("can_attack_fly") != "false";
    s.range = RecordFloat(r, "range", 0.0f, static_cast<float>(kMaxMapSide));
    s.physical = RecordInt(r, "physical", 0, kMaxShotDamage);
    s.fire = RecordInt(r, "fire", 0, kMaxShotDamage);
    s.water = RecordInt(r, "water", 0, kMaxShotDamage);
    s.air = RecordInt(r, "air", 0, kMaxShotDamage);
    s.earth = RecordInt(r, "earth", 0, kMaxShotDamage);
    s.critical = RecordInt(r, "critical", 0, kMaxPercent);
    s.price = RecordInt(r, "price", 0, kMaxMoney);
    s.sell_price = RecordInt(r, "sell_price", 0, kMaxMoney);
    s.maxlevel = r.ToInt("maxlevel");
    s.item = r.ToInt("item");
    s.xp = r.ToInt("xp");
    s.animate = r.ToString("animate") == "true";
    return s;
}

// (base + value) * (percent + 100) / 100 in float, always computed.
float Scaled(float base, const Unit& u) { return (base + u.value) * (u.percent + 100) / 100; }
// The flat value is added before the percentage: base 20 with value 5 and percent 10 gives 25 *
// 110 / 100 = 27.5 before the conversion to int.
int Scaled(int base, const Unit& u) { return TruncToInt(Scaled(static_cast<float>(base), u)); }

// The item an id names, or null for 0 and ids outside the item table.
const Item* FindItem(int id) {
    // Checked before the cast, since 65537 would wrap to 1 and name a different item.
    if (id <= 0 || id > 65535) return nullptr;
    return CItemData::Instance().GetItem(static_cast<uint16_t>(id));
}

// The skills' bonus plus the items in the kind's open equipment slots.
Item KindBonus(int type) {
    Item bonus = CGData::Instance().GetItem();
    const CEquipUnit& unit = CGStorageData::Instance().equip[static_cast<size_t>(type)];
    // Items in slots that are not open give nothing, and a slot holding id 0 is passed over.
    for (int slot = 0; slot < unit.GetOpenSlots(); ++slot) {
        if (const Item* item = FindItem(unit.item[static_cast<size_t>(slot)])) bonus += *item;
    }
    return bonus;
}

// One current level from its base level, the kind bonus and the level's own item.
void ApplyLevel(const SoliderInfo& b, const Item& kindBonus, int levels, bool upgrade, SoliderInfo& r) {
    // Copied for each level, so one level's own item does not leak into the next.
    Item m = kindBonus;
    if (const Item* own = FindItem(b.item)) {
        Item levelItem = *own;
        // The level's own item cannot alter its price; only skills and equipment do.
        levelItem.hire_price = Unit();
        m += levelItem;
    }
    r.speed = Scaled(b.speed, m.speed);
    r.range = Scaled(b.range, m.range);
    r.physical = Scaled(b.physical, m.physical);
    r.fire = Scaled(b.fire, m.fire);
    r.water = Scaled(b.water, m.water);
    r.air = Scaled(b.air, m.air);
    r.earth = Scaled(b.earth, m.earth);
    r.critical = Scaled(b.critical, m.critical);
    r.price = Scaled(b.price, m.hire_price);
    r.maxlevel = b.maxlevel;
    // A bonus can raise the limit but not lower it, and the table's size caps it: base 3 with
    // bonus 5 in a table of 4 levels gives 4. A limit of 0 means all levels.
    if (static_cast<float>(r.maxlevel) < m.maxlevel.value) r.maxlevel = TruncToInt(m.maxlevel.value);
    if (r.maxlevel > levels || r.maxlevel == 0) r.maxlevel = levels;
    if (upgrade) r.price = m.save.GetResult<int>(r.price);
    r.animate = b.animate;
    r.xp = b.xp;
    r.can_attack_fly = b.can_attack_fly || m.attack_fly.percent != 0;
    // A quarter of the price change passes to the sale price, so r.price must be final here. Base
    // price 100 cut to 80 with sale price 50 gives -20 / 4 + 50 = 45.
    const long long sell = (static_cast<long long>(r.price) - b.price) / 4 + b.sell_price;
    r.sell_price = TruncToInt(static_cast<double>(sell));
    r.name = b.name;
    r.filename = b.filename;
    r.effect = b.effect;
    r.effect_type = b.effect_type;
    r.bonus = m;
    if (r.bonus.splash.value < 1) r.bonus.splash.value = 1;
}

}  // namespace

CSoliderData& CSoliderData::Instance() {
    static CSoliderData data("solider.txt");
    return data;
}

CSoliderData::CSoliderData(const char* tableName) {
    CIni table(tableName);
    Load(table);
    // Joins after Load, so a notice finds the tables already filled.
    JoinLiveValues();
}

CSoliderData::CSoliderData(CIni& table) {
    Load(table);
    JoinLiveValues();
}

CSoliderData::~CSoliderData() {
    longlived::Withdraw(this);
    CGData::Instance().Leave(this);
}

void CSoliderData::JoinLiveValues() {
    CGData::Instance().Join(this);
    longlived::ForProcess(this);  // the tables follow the skills and items whatever scene shows
}

void CSoliderData::Load(CIni& table) {
    for (int type = 0; type < Globaldef::kSoliderKinds; ++type) {
        ReadInfo(table, kSections[type], m_base[static_cast<size_t>(type)]);
        // UpdateKind only grows this list, so without clearing, a shorter new table would leave
        // old levels at the end.
        m_current[static_cast<size_t>(type)].clear();
    }
    UpdateSoliderInfo();
}

CSoliderData::Levels& CSoliderData::GetSoliderInfo(int type) {
    if (type < 0 || type >= Globaldef::kSoliderKinds) {
        // Callers get a mutable reference, so anything added through an earlier one is dropped.
        m_none.clear();
        return m_none;
    }
    return m_current[static_cast<size_t>(type)];
}

const CSoliderData::Levels& CSoliderData::GetBaseInfo(int type) const {
    static const Levels none;
    return type >= 0 && type < Globaldef::kSoliderKinds ? m_base[static_cast<size_t>(type)] : none;
}

void CSoliderData::UpdateSoliderInfo() {
    for (int type = 0; type < Globaldef::kSoliderKinds; ++type) UpdateKind(type);
}

void CSoliderData::UpdateKind(int type) {
    const Item bonus = KindBonus(type);
    const Levels& base = m_base[static_cast<size_t>(type)];
    Levels& current = m_current[static_cast<size_t>(type)];
    if (current.size() < base.size()) current.resize(base.size());
    const int levels = static_cast<int>(base.size());
    // Element 0 holds the deploy price, so the upgrade price bonus starts at the second level.
    for (size_t k = 0; k < base.size(); ++k) ApplyLevel(base[k], bonus, levels, k > 0, current[k]);
}

void CSoliderData::ReadInfo(CIni& table, const std::string& name, Levels& list) {
    list.clear();
    CSection* section = table.GetSection(name);
    // A missing section leaves the kind without levels, and EnabledKinds then omits it.
    if (!section) return;
    for (const CRecord* record = section->First(); record; record = section->Next()) list.push_back(ReadLevel(*record));
}
