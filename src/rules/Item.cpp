/*
 * Merges items by adding their values and prices, and builds the item text with a colour chosen
 * from the base description's count.
 */
#include "rules/Item.h"

#include "rules/NumberText.h"

Item& Item::operator+=(const Item& o) {
    BaseAttr::operator+=(o);
    buy_gold += o.buy_gold;
    buy_jewel += o.buy_jewel;
    // Levels are not summed: 3 and 5 give 5, the stricter demand.
    if (o.need_level > need_level) need_level = o.need_level;
    return *this;
}

std::string Item::GetDescribe(TextColour& colour) const {
    std::string text = name + "\n\n";
    if (unlock_slot > 0) text += "unlock " + Globaldef::NumberText(unlock_slot) + "th slot\n";
    int count = 0;
    text += BaseAttr::GetDescribe(count);
    colour = count < 2 ? TextColours::White : count == 2 ? TextColours::Green : TextColours::Orange;
    return text;
}
