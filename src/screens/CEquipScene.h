// The equipment screen: the roads to the world map, the shop and the inventory.
#pragma once

#include "engine/Scene.h"

namespace eng {
class Object;
}
class CSceneCallBack;

class CEquipScene : public eng::Scene {
public:
    // An empty screen of the owner.
    explicit CEquipScene(CSceneCallBack* owner);
    // Removes its children with clean-up.
    ~CEquipScene() override;

    // The world map (code 0); every call reports again.
    virtual void OnClose();
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The inventory (code 11).
    virtual void OnInventory(eng::Object* sender);

private:
    CSceneCallBack* m_owner;
};
