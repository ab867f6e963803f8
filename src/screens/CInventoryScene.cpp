/*
 * Shows the saved bag and lets the player throw items away or go on to the map, shop or equipment
 * screen. A lifted touch on an item opens the dialog, whose "drop" tap comes back through
 * OnItemInfoClick to Sell with the selected cell.
 */
#include "screens/CInventoryScene.h"

#include "app/CSceneCallBack.h"
#include "core/Design.h"
#include "screens/CBag.h"
#include "screens/ItemScreen.h"
#include "state/CGStorageData.h"
#include "util/Saturate.h"

CInventoryScene::CInventoryScene(CSceneCallBack* owner) : ItemBagScreen(owner) {
    AddSprite("platform_inventory", {kDesignCentreX, kDesignCentreY}, nullptr);
    AddMenuItem("shop_btn", this, &CInventoryScene::OnShop, kShopButtonPoint, kItemScreenButtonStates);
    AddMenuItem("equip_btn", this, &CInventoryScene::OnEquip, kEquipButtonPoint, kItemScreenButtonStates);
    AddBag(CGStorageData::Instance().items.ToItems());
}

void CInventoryScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CInventoryScene::OnShop(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_SHOP, 0); }

void CInventoryScene::OnEquip(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_EQUIP, 0); }

void CInventoryScene::OnItemInfoClick(const std::string& name) {
    if (name == "drop") Sell(GetSelected());
}

void CInventoryScene::Sell(int cell) {
    // A cell outside the bag changes nothing, neither the save nor the count.
    if (cell < 0 || cell >= CItems::kCells) return;
    CGStorageData& save = CGStorageData::Instance();
    save.items[cell] = 0;
    // The saved cell is cleared first because the bag is refilled from the save.
    if (CBag* bag = GetBag()) {
        bag->Update(save.items.ToItems());
        bag->Refresh();
    }
    AddSaturated(save.statistics.itemsSold, 1);
    save.SetDirty(true);
}

void CInventoryScene::touchEnded(eng::Touch*, eng::Event*) {
    const int p = TouchedPos();
    if (const Item* item = BagItem(p)) OpenDialog(p, *item, "drop");
}
