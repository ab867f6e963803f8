// The inventory screen: the saved bag's 100 cells; a tapped item can be dropped for good.
#pragma once

#include <string>

#include "screens/ItemBagScreen.h"

class CInventoryScene : public ItemBagScreen {
public:
    // The screen of the owner showing the open save's bag.
    explicit CInventoryScene(CSceneCallBack* owner);

    // The world map (code 0).
    void OnClose() override;
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);
    // "drop" throws the item of the last dialog away.
    void OnItemInfoClick(const std::string& name) override;
    // Empties a cell of the saved bag without refund, counts the drop and writes the slot.
    void Sell(int cell);

    // A lifted finger on an item opens its dialog with "drop".
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
};
