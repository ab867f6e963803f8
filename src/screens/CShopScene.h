// The shop screen: the shop list in an item bag; a tapped item is bought with gold and jewels.
#pragma once

#include <string>

#include "screens/ItemBagScreen.h"

class CShopScene : public ItemBagScreen {
public:
    // The screen of the owner showing the open save's shop list.
    explicit CShopScene(CSceneCallBack* owner);

    // The world map (code 0).
    void OnClose() override;
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);
    // The inventory (code 11).
    virtual void OnInventory(eng::Object* sender);
    // "buy" buys the item of the last dialog; "getmore" pushes the in-app store (code 12).
    void OnItemInfoClick(const std::string& name) override;
    // Buys one of the shop list's item at index into the first empty bag cell, when both prices are covered.
    void Buy(int index);

    // A lifted finger on an item opens its dialog with "buy", or "getmore" when it cannot be paid.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
};
