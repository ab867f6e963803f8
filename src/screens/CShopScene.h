// The shop screen: the roads to the world map, the equipment, the inventory and the store.
#pragma once

#include "ui/CBaseScene.h"

class CShopScene : public CBaseScene {
public:
    // The screen of the owner with its close button.
    explicit CShopScene(CSceneCallBack* owner);
    // Removes its children with clean-up.
    ~CShopScene() override;

    // The world map (code 0); every call reports again.
    void OnClose() override;
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);
    // The inventory (code 11).
    virtual void OnInventory(eng::Object* sender);
    // The in-app store pushed over this scene (code 12).
    virtual void OnGetMore(eng::Object* sender);
};
