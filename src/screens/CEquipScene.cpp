#include "screens/CEquipScene.h"

#include "app/CSceneCallBack.h"

CEquipScene::CEquipScene(CSceneCallBack* owner) : CBaseScene(owner) {}

CEquipScene::~CEquipScene() { removeAllChildren(true); }

void CEquipScene::OnClose() { GetOwner()->OnSceneEnd(this, SCENE_MAP, 0); }

void CEquipScene::OnShop(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_SHOP, 0); }

void CEquipScene::OnInventory(eng::Object*) { GetOwner()->OnSceneEnd(this, SCENE_INVENTORY, 0); }
