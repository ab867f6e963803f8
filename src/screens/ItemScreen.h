// What the equipment, inventory and shop screens share: the buttons' places and the item bag.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}
class CBag;

// The side buttons leading to the other item screens.
constexpr eng::Point kShopButtonPoint{45, 255};
constexpr eng::Point kInventoryButtonPoint{45, 216};
constexpr eng::Point kEquipButtonPoint{45, 177};
constexpr int kItemScreenButtonStates = 3;
// Where the inventory and the shop show their bag.
constexpr eng::Point kScreenBagPoint{275, 142};
// The item bag's picture.
constexpr const char* kBagFrameName = "platform_inventory2.png";

// A new item bag on the parent at z, placed at point; null when its picture is missing.
CBag* AddItemBag(eng::Node* parent, const eng::Point& point, int z = 0);

struct Item;
// The item of a saved-bag cell; null outside the 100 cells, for an empty cell and for an id the
// item table does not name.
const Item* BagItem(int cell);
