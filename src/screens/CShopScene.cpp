#include "screens/CShopScene.h"

#include "app/CSceneCallBack.h"

CShopScene::CShopScene(CSceneCallBack* owner) : m_owner(owner) {}

CShopScene::~CShopScene() { removeAllChildren(true); }

void CShopScene::OnClose() { m_owner->OnSceneEnd(this, SCENE_MAP, 0); }

void CShopScene::OnEquip(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_EQUIP, 0); }

void CShopScene::OnInventory(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_INVENTORY, 0); }

void CShopScene::OnGetMore(eng::Object*) { m_owner->OnSceneEnd(this, SCENE_INAPP, 0); }
