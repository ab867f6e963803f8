#include "screens/CInventoryScene.h"

#include "app/CSceneCallBack.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "screens/CBag.h"
#include "screens/CItemInfoDialog.h"
#include "screens/ItemScreen.h"
#include "state/CGStorageData.h"

CInventoryScene::CInventoryScene(CSceneCallBack* owner) : CBaseScene(owner) {
    AddSprite("platform_inventory", {kDesignCentreX, kDesignCentreY}, nullptr);
    AddMenuItem("shop_btn", this, &CInventoryScene::OnShop, kShopButtonPoint, kItemScreenButtonStates);
    AddMenuItem("equip_btn", this, &CInventoryScene::OnEquip, kEquipButtonPoint, kItemScreenButtonStates);
    m_bag = AddItemBag(this, kScreenBagPoint);
    if (m_bag) m_bag->Update(CGStorageData::Instance().items.ToItems());
}

CInventoryScene::~CInventoryScene() {
    m_dialog.reset();
    removeAllChildren(true);
}

void CInventoryScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CInventoryScene::OnShop(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_SHOP, 0); }

void CInventoryScene::OnEquip(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_EQUIP, 0); }

void CInventoryScene::OnItemInfoClick(const std::string& name) {
    if (name == "drop") Sell(m_selected);
}

void CInventoryScene::Sell(int cell) {
    if (cell < 0 || cell >= CItems::kCells) return;
    CGStorageData& save = CGStorageData::Instance();
    save.items[cell] = 0;
    if (m_bag) {
        m_bag->Update(save.items.ToItems());
        m_bag->Refresh();
    }
    ++save.statistics.itemsSold;
    save.SetDirty(true);
}

bool CInventoryScene::touchBegan(eng::Touch* touch, eng::Event*) {
    m_touchPoint = TouchHelper::GetGlTouchPoint(touch);
    return m_bag && m_bag->GetBagPos(m_touchPoint) != -1;
}

void CInventoryScene::touchMoved(eng::Touch* touch, eng::Event*) {
    m_touchPoint = TouchHelper::GetGlTouchPoint(touch);
}

void CInventoryScene::touchEnded(eng::Touch*, eng::Event*) {
    const int p = m_bag->GetBagPos(m_touchPoint);
    const Item* item = BagItem(p);
    if (!item) return;
    m_selected = p;
    m_dialog.reset();
    m_dialog = std::make_unique<CItemInfoDialog>(*this, this, *item, "drop", "cancel");
}
