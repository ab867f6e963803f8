#include "screens/CInventoryScene.h"

#include "app/CSceneCallBack.h"

CInventoryScene::CInventoryScene(CSceneCallBack* owner) : CBaseScene(owner) {}

CInventoryScene::~CInventoryScene() { removeAllChildren(true); }

void CInventoryScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CInventoryScene::OnShop(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_SHOP, 0); }

void CInventoryScene::OnEquip(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_EQUIP, 0); }
