/*
 * Sells the items of the open save's shop list. A lifted finger gives a list index, and touchEnded
 * opens that item's dialog with "buy" or "getmore", depending on the money at hand. The dialog's
 * answer comes back by name to OnItemInfoClick, which buys the selected index or asks the owner
 * for the in-app store.
 */
#include "screens/CShopScene.h"

#include <string>

#include "app/CSceneCallBack.h"
#include "attr/Item.h"
#include "core/Design.h"
#include "engine/MessageBox.h"
#include "rules/CItemData.h"
#include "screens/CBag.h"
#include "screens/ItemScreen.h"
#include "state/CGStorageData.h"
#include "util/Saturate.h"

namespace {

// The item of a shop-list index, or null past the list or for an id the item table does not name.
const Item* ShopItem(int index) {
    // The range is checked before the array is read, so a touch that hits no item may pass a
    // negative index.
    if (index < 0 || index >= CShopItems::kSlots) return nullptr;
    return CItemData::Instance().GetItem(CGStorageData::Instance().shopItems[index]);
}

// Both prices must be covered: 600 gold and 1 jewel do not pay for an item of 500 gold and 2
// jewels.
bool CanPay(const Item& item) {
    const CMoney& money = CGStorageData::Instance().money;
    return money.gold >= item.buy_gold && money.jewel >= item.buy_jewel;
}

}  // namespace

CShopScene::CShopScene(CSceneCallBack* owner) : ItemBagScreen(owner) {
    AddSprite("platform_shop", {kDesignCentreX, kDesignCentreY}, nullptr);
    AddMenuItem("equip_btn", this, &CShopScene::OnEquip, kEquipButtonPoint, kItemScreenButtonStates);
    AddMenuItem("inventory_btn", this, &CShopScene::OnInventory, kInventoryButtonPoint, kItemScreenButtonStates);
    AddBag(CGStorageData::Instance().shopItems.ToItems());
}

void CShopScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CShopScene::OnEquip(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_EQUIP, 0); }

void CShopScene::OnInventory(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_INVENTORY, 0); }

void CShopScene::OnItemInfoClick(const std::string& name) {
    if (name == "buy")
        Buy(GetSelected());
    else if (name == "getmore")
        GetOwner()->OnSceneEnd(this, SCENE_INAPP, 0);
}

void CShopScene::Buy(int index) {
    const Item* item = ShopItem(index);
    // The money is checked again here, since the dialog's button was chosen when the dialog
    // opened.
    if (!item || !CanPay(*item)) return;
    CGStorageData& save = CGStorageData::Instance();
    // The item is stored before anything is charged, so a purchase that finds no room costs
    // nothing.
    if (!save.items.AddItem(save.shopItems[index], 0)) return;
    save.money.AddGold(-item->buy_gold);
    save.money.AddJewel(-item->buy_jewel);
    AddSaturated(save.statistics.itemsBought, 1);
    if (CBag* bag = GetBag()) bag->Refresh();
    // Follows the changes to items, money and statistics, so that a write holds all of them
    // together.
    save.SetDirty(true);
    const std::string event = "shop,sell,Name=" + item->name + "|Price=" + std::to_string(item->buy_jewel);
    eng::messageBox(event.c_str(), "@analytics_event@");
}

void CShopScene::touchEnded(eng::Touch*, eng::Event*) {
    const int p = TouchedPos();
    if (const Item* item = ShopItem(p)) OpenDialog(p, *item, CanPay(*item) ? "buy" : "getmore");
}
