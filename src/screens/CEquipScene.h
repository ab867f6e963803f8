// The equipment screen: the roads to the world map, the shop and the inventory.
#pragma once

#include "ui/CBaseScene.h"

class CEquipScene : public CBaseScene {
public:
    // The screen of the owner with its close button.
    explicit CEquipScene(CSceneCallBack* owner);
    // Removes its children with clean-up.
    ~CEquipScene() override;

    // The world map (code 0); every call reports again.
    void OnClose() override;
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The inventory (code 11).
    virtual void OnInventory(eng::Object* sender);
};
