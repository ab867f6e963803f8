#include "screens/CEquipScene.h"

#include "app/CSceneCallBack.h"

CEquipScene::CEquipScene(CSceneCallBack* owner) : m_owner(owner) {}

CEquipScene::~CEquipScene() { removeAllChildren(true); }

void CEquipScene::OnClose() { m_owner->OnSceneEnd(this, SCENE_MAP, 0); }

void CEquipScene::OnShop(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_SHOP, 0); }

void CEquipScene::OnInventory(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_INVENTORY, 0); }
