/*
 * Remembers the last touch point and works out the bag position from it on demand. A touch is
 * taken only when it begins on the grid, and moving the finger changes which position is meant.
 */
#include "screens/ItemBagScreen.h"

#include "core/TouchHelper.h"
#include "screens/CBag.h"
#include "screens/CItemInfoDialog.h"
#include "screens/ItemScreen.h"

ItemBagScreen::ItemBagScreen(CSceneCallBack* owner) : CBaseScene(owner) {}

ItemBagScreen::~ItemBagScreen() {
    m_dialog.reset();
    removeAllChildren(true);
}

void ItemBagScreen::AddBag(const std::vector<uint16_t>& items) {
    m_bag = AddItemBag(this, kScreenBagPoint);
    if (m_bag) m_bag->Update(items);
}

int ItemBagScreen::TouchedPos() const { return m_bag ? m_bag->GetBagPos(m_touchPoint) : -1; }

void ItemBagScreen::OpenDialog(int pos, const Item& item, const char* button) {
    m_selected = pos;
    // The old dialog is destroyed first; assignment alone would construct the new one while the
    // old one still existed.
    m_dialog.reset();
    m_dialog = std::make_unique<CItemInfoDialog>(*this, this, item, button, "cancel");
}

bool ItemBagScreen::touchBegan(eng::Touch* touch, eng::Event*) {
    m_touchPoint = TouchHelper::GetGlTouchPoint(touch);
    return TouchedPos() != -1;
}

void ItemBagScreen::touchMoved(eng::Touch* touch, eng::Event*) { m_touchPoint = TouchHelper::GetGlTouchPoint(touch); }
