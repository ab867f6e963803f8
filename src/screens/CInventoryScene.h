// The inventory screen: the roads to the world map, the shop and the equipment.
#pragma once

#include "engine/Scene.h"

namespace eng {
class Object;
}
class CSceneCallBack;

class CInventoryScene : public eng::Scene {
public:
    // An empty screen of the owner.
    explicit CInventoryScene(CSceneCallBack* owner);
    // Removes its children with clean-up.
    ~CInventoryScene() override;

    // The world map (code 0); every call reports again.
    virtual void OnClose();
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);

private:
    CSceneCallBack* m_owner;
};
