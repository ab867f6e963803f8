/*
 * Puts the bag on a screen and finds the item behind one of its saved cells.
 */
#include "screens/ItemScreen.h"

#include "rules/CItemData.h"
#include "screens/CBag.h"
#include "state/CGStorageData.h"

CBag* AddItemBag(eng::Node* parent, const eng::Point& point, int z) {
    CBag* bag = CBag::bagWithSpriteFrameName(kBagFrameName);
    if (!bag) return nullptr;
    parent->addChild(bag, z);
    bag->setPosition(point);
    return bag;
}

const Item* BagItem(int cell) {
    // Checked first because cell indexes the saved array directly; a position of -1 gives null.
    if (cell < 0 || cell >= CItems::kCells) return nullptr;
    return CItemData::Instance().GetItem(CGStorageData::Instance().items[cell]);
}
