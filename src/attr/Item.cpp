/*
 * Extends the BaseAttr operations with the item's own prices, flags and names, calling the base
 * version inside each.
 */
#include "attr/Item.h"

#include "attr/AttrLoad.h"
#include "attr/NumberText.h"

void Item::Load(const CRecord* source) {
    BaseAttr::Load(source);
    const CRecord& record = Globaldef::RecordOrEmpty(source);
    buy_gold = record.ToInt("buy_gold");
    buy_jewel = record.ToInt("buy_jewel");
    equip_type = record.ToInt("equip_type");
    unlock_slot = record.ToInt("unlock_slot");
    need_level = record.ToInt("need_level");
    name = record.ToString("name");
    filename = record.ToString("filename");
    if (filename.empty()) filename = name;
}

// The left item's name, filename, equip_type and unlock_slot survive the merge.
Item& Item::operator+=(const Item& o) {
    BaseAttr::operator+=(o);
    buy_gold += o.buy_gold;
    buy_jewel += o.buy_jewel;
    if (o.need_level > need_level) need_level = o.need_level;
    return *this;
}

std::string Item::GetDescribe(TextColour& colour) const {
    std::string text = name + "\n\n";
    if (unlock_slot > 0) text += "unlock " + Globaldef::NumberText(unlock_slot) + "th slot\n";
    int count = 0;
    text += BaseAttr::GetDescribe(count);
    // Up to one counted attribute gives white, two give green, three or more orange; the slot line
    // is not counted.
    colour = count < 2 ? TextColours::White : count == 2 ? TextColours::Green : TextColours::Orange;
    return text;
}
