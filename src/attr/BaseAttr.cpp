/*
 * Loads, merges and describes the attribute set that items build on. Load fills the fields from
 * one table record, operator+= folds a second set into the first, and GetDescribe turns the result
 * into text plus a count of attributes. Two tables of member pointers drive the plain units: a new
 * additive unit has to be in kAddedUnits to be summed and in kCountedUnits to be described. Fields
 * with rules of their own are handled one by one after each loop.
 */
#include "attr/BaseAttr.h"

#include "attr/AttrLoad.h"
#include "attr/NumberText.h"

using Globaldef::NumberText;

namespace {

// The value becomes the larger one, the percent stays the left's.
void KeepLargerValue(Unit& a, const Unit& b) {
    if (b.value > a.value) a.value = b.value;
}

// Pairs a member pointer with its label, so one loop can describe the same fields of whichever
// BaseAttr it runs on.
struct Labelled {
    Unit BaseAttr::*unit;
    const char* label;
};

// The counted unit lines, in description order.
const Labelled kCountedUnits[] = {
    {&BaseAttr::physical, "damage to ground forces"},
    {&BaseAttr::fire, "damage to air forces"},
    {&BaseAttr::water, "water damage"},
    {&BaseAttr::air, "air damage"},
    {&BaseAttr::earth, "earth damage"},
    {&BaseAttr::range, "range"},
    {&BaseAttr::critical, "critical strike"},
    {&BaseAttr::speed, "attack rating"},
    {&BaseAttr::money, "extra gold from enemy"},
    {&BaseAttr::jewel, "better chance to get jewels"},
    {&BaseAttr::dropitem, "better chance to get items"},
    {&BaseAttr::save, "upgrade price"},
    {&BaseAttr::highland_range, "range in highland"},
    {&BaseAttr::highland_damage, "damage in highland"},
    {&BaseAttr::beatback, "chance to beat back enemies"},
    {&BaseAttr::energydrain, "energy when hits an enemy"},
    {&BaseAttr::maxenergy, "max energy"},
    {&BaseAttr::gatherenergy, "energy gather rate"},
    {&BaseAttr::init_gold, "init gold"},
    {&BaseAttr::init_life, "init life"},
};

// Every unit that simply adds.
Unit BaseAttr::*const kAddedUnits[] = {
    &BaseAttr::init_gold, &BaseAttr::init_life, &BaseAttr::physical, &BaseAttr::fire,
    &BaseAttr::water, &BaseAttr::air, &BaseAttr::earth, &BaseAttr::range,
    &BaseAttr::critical, &BaseAttr::speed, &BaseAttr::money, &BaseAttr::jewel,
    &BaseAttr::dropitem, &BaseAttr::attack_fly, &BaseAttr::hire_price, &BaseAttr::save,
    &BaseAttr::highland_range, &BaseAttr::highland_damage, &BaseAttr::beatback,
    &BaseAttr::energydrain, &BaseAttr::maxenergy, &BaseAttr::gatherenergy,
};

// Zero and negative numbers get no prefix, since NumberText writes the minus itself.
std::string PlusIfPositive(float v) { return v > 0 ? "+" : ""; }

}  // namespace

void BaseAttr::Load(const CRecord* source) {
    const CRecord& record = Globaldef::RecordOrEmpty(source);
    physical.Load(record, "physical");
    fire.Load(record, "fire");
    water.Load(record, "water");
    air.Load(record, "air");
    earth.Load(record, "earth");
    critical.Load(record, "critical");
    speed.Load(record, "speed");
    range.Load(record, "range");
    money.Load(record, "money");
    jewel.Load(record, "jewel");
    dropitem.Load(record, "dropitem");
    attack_fly.Load(record, "attack_fly");
    hire_price.Load(record, "hire_price");
    splash.Load(record, "splash");
    // A missing key reads as 0, so the floor gives records without a splash entry the ordinary
    // single target. GetDescribe relies on 1 meaning nothing special.
    if (splash.value < 1) splash.value = 1;
    monster_speed.Load(record, "monster_speed");
    poison.Load(record, "poison");
    dazzle.Load(record, "dazzle");
    save.Load(record, "save");
    highland_range.Load(record, "highland_range");
    highland_damage.Load(record, "highland_damage");
    beatback.Load(record, "beatback");
    energydrain.Load(record, "energydrain");
    maxenergy.Load(record, "maxenergy");
    gatherenergy.Load(record, "gatherenergy");
    init_gold.Load(record, "init_gold");
    init_life.Load(record, "init_life");
    maxlevel.Load(record, "maxlevel");
}

BaseAttr& BaseAttr::operator+=(const BaseAttr& o) {
    for (Unit BaseAttr::*unit : kAddedUnits) this->*unit += o.*unit;
    // Here the larger value wins instead of the sum: splash 3 merged with 2 stays 3. Adding would
    // also count the floor of 1 that each loaded set carries.
    KeepLargerValue(maxlevel, o.maxlevel);
    KeepLargerValue(splash, o.splash);
    // Timed effects merge by their own operators: a 10% chance for 2 seconds and a 20% chance for
    // 1 second give 30% for 2 seconds.
    monster_speed += o.monster_speed;
    poison += o.poison;
    dazzle += o.dazzle;
    return *this;
}

std::string BaseAttr::GetDescribe(int& count) const {
    // The caller's old number is discarded; Item::GetDescribe picks its colour from the final
    // count.
    count = 0;
    std::string text;
    // A unit with both value and percent writes two lines but counts once; a unit with neither
    // adds nothing.
    for (const Labelled& entry : kCountedUnits) text += (this->*entry.unit).GetDescribe(entry.label, &count);
    if (maxlevel.value > 0) {
        text += "tower max level: " + NumberText(maxlevel.value) + "\n";
        ++count;
    }
    if (splash.value > 1) {
        text += "splash " + NumberText(splash.value) + " enemies";
        ++count;
    }
    // Only the percent decides, so a bare value prints nothing here. The inner call gets no
    // counter, which makes the heading and its lines count as one.
    if (attack_fly.percent != 0) {
        text += "+ attack fly unit skill\n" + attack_fly.GetDescribe("remote attack damage");
        ++count;
    }
    if (poison.prob > 0) {
        // The strength is per second and the text shows the whole burn: prob 20, value 5 and time
        // 3 give "20% chance +15 burn damage over 3 seconds".
        const float total = static_cast<float>(poison.value) * poison.time;
        text += NumberText(poison.prob) + "% chance " + PlusIfPositive(static_cast<float>(poison.value)) +
                NumberText(total) + " burn damage over " + NumberText(poison.time) + " seconds\n";
        ++count;
    }
    if (dazzle.prob > 0) {
        text += NumberText(dazzle.prob) + "% chance to freeze enemy over " + NumberText(dazzle.time) + " seconds\n";
        ++count;
    }
    // Unlike the burn, the strength is a percentage and is not multiplied by time: value -30 for 2
    // seconds reads "-30% enemy speed over 2 seconds".
    if (monster_speed.prob > 0) {
        text += NumberText(monster_speed.prob) + "% chance " +
                PlusIfPositive(static_cast<float>(monster_speed.value)) + NumberText(monster_speed.value) +
                "% enemy speed over " + NumberText(monster_speed.time) + " seconds\n";
        ++count;
    }
    // Passed without a counter because only a reduction counts: a raised price is described but
    // leaves count alone.
    text += hire_price.GetDescribe("hire price");
    if (hire_price.value < 0 || hire_price.percent < 0) ++count;
    return text;
}
