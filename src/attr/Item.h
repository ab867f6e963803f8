// An item, a skill level or a soldier level's bonus: attributes plus prices, flags and names.
#pragma once

#include <string>

#include "attr/BaseAttr.h"
#include "attr/TextColour.h"

struct Item : BaseAttr {
    int buy_gold = 0;     // price in gold
    int buy_jewel = 0;    // price in jewels
    int equip_type = 0;   // carried only
    int unlock_slot = 0;  // above 0: opens that equipment slot instead of being equipped
    int need_level = 0;   // lowest difficulty at which it becomes available
    std::string name;
    std::string filename;  // picture's frame name

    // Reads the attributes, prices, flags and names; an empty file name becomes the name.
    void Load(const CRecord* record);

    // Combines another item in: attributes as BaseAttr, prices add, need_level the larger.
    Item& operator+=(const Item& o);
    // A copy with the other item combined in.
    Item operator+(const Item& o) const { return Item(*this) += o; }

    // Name, slot line and attribute text; colour follows the count of attribute lines.
    std::string GetDescribe(TextColour& colour) const;
};
