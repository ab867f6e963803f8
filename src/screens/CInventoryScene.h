// The inventory screen: the roads to the world map, the shop and the equipment.
#pragma once

#include "ui/CBaseScene.h"

class CInventoryScene : public CBaseScene {
public:
    // The screen of the owner with its close button.
    explicit CInventoryScene(CSceneCallBack* owner);
    // Removes its children with clean-up.
    ~CInventoryScene() override;

    // The world map (code 0); every call reports again.
    void OnClose() override;
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);
};
