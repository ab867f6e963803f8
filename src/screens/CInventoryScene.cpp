#include "screens/CInventoryScene.h"

#include "app/CSceneCallBack.h"

CInventoryScene::CInventoryScene(CSceneCallBack* owner) : m_owner(owner) {}

CInventoryScene::~CInventoryScene() { removeAllChildren(true); }

void CInventoryScene::OnClose() { m_owner->OnSceneEnd(this, SCENE_MAP, 0); }

void CInventoryScene::OnShop(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_SHOP, 0); }

void CInventoryScene::OnEquip(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_EQUIP, 0); }
