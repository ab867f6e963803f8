#include "screens/CShopScene.h"

#include "app/CSceneCallBack.h"

CShopScene::CShopScene(CSceneCallBack* owner) : CBaseScene(owner) {}

CShopScene::~CShopScene() { removeAllChildren(true); }

void CShopScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CShopScene::OnEquip(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_EQUIP, 0); }

void CShopScene::OnInventory(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_INVENTORY, 0); }

void CShopScene::OnGetMore(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_INAPP, 0); }
