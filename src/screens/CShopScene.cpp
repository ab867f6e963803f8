#include "screens/CShopScene.h"

#include <string>

#include "app/CSceneCallBack.h"
#include "attr/Item.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/MessageBox.h"
#include "rules/CItemData.h"
#include "screens/CBag.h"
#include "screens/CItemInfoDialog.h"
#include "screens/ItemScreen.h"
#include "state/CGStorageData.h"

namespace {

// The item of a shop-list index, or null past the list or for an id the item table does not name.
const Item* ShopItem(int index) {
    if (index < 0 || index >= CShopItems::kSlots) return nullptr;
    const uint16_t id = CGStorageData::Instance().shopItems[index];
    return id == 0 ? nullptr : CItemData::Instance().GetItem(id);
}

bool CanPay(const Item& item) {
    const CMoney& money = CGStorageData::Instance().money;
    return money.gold >= item.buy_gold && money.jewel >= item.buy_jewel;
}

}  // namespace

CShopScene::CShopScene(CSceneCallBack* owner) : CBaseScene(owner) {
    AddSprite("platform_shop", {kDesignCentreX, kDesignCentreY}, nullptr);
    AddMenuItem("equip_btn", this, &CShopScene::OnEquip, kEquipButtonPoint, kItemScreenButtonStates);
    AddMenuItem("inventory_btn", this, &CShopScene::OnInventory, kInventoryButtonPoint, kItemScreenButtonStates);
    m_bag = AddItemBag(this, kScreenBagPoint);
    if (m_bag) m_bag->Update(CGStorageData::Instance().shopItems.ToItems());
}

CShopScene::~CShopScene() {
    m_dialog.reset();
    removeAllChildren(true);
}

void CShopScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CShopScene::OnEquip(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_EQUIP, 0); }

void CShopScene::OnInventory(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_INVENTORY, 0); }

void CShopScene::OnItemInfoClick(const std::string& name) {
    if (name == "buy")
        Buy(m_selected);
    else if (name == "getmore")
        GetOwner()->OnSceneEnd(this, SCENE_INAPP, 0);
}

void CShopScene::Buy(int index) {
    const Item* item = ShopItem(index);
    if (!item || !CanPay(*item)) return;
    CGStorageData& save = CGStorageData::Instance();
    if (!save.items.AddItem(save.shopItems[index], 0)) return;
    save.money.AddGold(-item->buy_gold);
    save.money.AddJewel(-item->buy_jewel);
    ++save.statistics.itemsBought;
    if (m_bag) m_bag->Refresh();
    save.SetDirty(true);
    const std::string event = "shop,sell,Name=" + item->name + "|Price=" + std::to_string(item->buy_jewel);
    eng::messageBox(event.c_str(), "@analytics_event@");
}

bool CShopScene::touchBegan(eng::Touch* touch, eng::Event*) {
    m_touchPoint = TouchHelper::GetGlTouchPoint(touch);
    return m_bag && m_bag->GetBagPos(m_touchPoint) != -1;
}

void CShopScene::touchMoved(eng::Touch* touch, eng::Event*) { m_touchPoint = TouchHelper::GetGlTouchPoint(touch); }

void CShopScene::touchEnded(eng::Touch*, eng::Event*) {
    const int p = m_bag->GetBagPos(m_touchPoint);
    const Item* item = ShopItem(p);
    if (!item) return;
    m_selected = p;
    m_dialog.reset();
    m_dialog = std::make_unique<CItemInfoDialog>(*this, this, *item, CanPay(*item) ? "buy" : "getmore", "cancel");
}
