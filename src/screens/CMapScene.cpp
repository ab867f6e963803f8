#include "screens/CMapScene.h"

#include <algorithm>

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "datafile/CIni.h"
#include "datafile/CRecord.h"
#include "datafile/CSection.h"
#include "engine/KeyDispatcher.h"
#include "rules/CEventData.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

CMapScene::CMapScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    CIni table("worldmap.txt");
    const CBattleResult& results = CGStorageData::Instance().battleResult;
    CGData::Instance().SetLevel(std::clamp(results.GetMaxLevel(), 0, 2));
    m_battle = std::clamp(results.GetMaxAvailableBattle(), 1, 32);
    if (CSection* highland = table.GetSection("highland"))
        if (const CRecord* record = highland->First()) CGData::Instance().SetHighLand(record->ToInt("from"));
    CEventData::Instance().Check();
}

CMapScene::~CMapScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    removeAllChildren(true);
}

void CMapScene::OnClose(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SAVEDATA, 0);
}

void CMapScene::OnShop(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SHOP, 0);
}

void CMapScene::OnGetMore(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_INAPP, 0);
}

void CMapScene::OnClassic(eng::Object*) { StartBattle(0); }

void CMapScene::OnEndless(eng::Object*) { StartBattle(1); }

void CMapScene::OnSkills(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SKILL, 0);
}

bool CMapScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    return true;
}

void CMapScene::StartBattle(int mode) {
    CGData::Instance().SetMode(mode);
    CGData::Instance().SetBattle(m_battle);
    m_owner->OnSceneEnd(this, SCENE_BATTLE, 0);
}
