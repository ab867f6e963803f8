#include "screens/CMapScene.h"

#include <algorithm>

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "datafile/CIni.h"
#include "datafile/CRecord.h"
#include "datafile/CSection.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "rules/CEventData.h"
#include "screens/ScreenMenu.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

bool CMapScene::GetPos(CIni& table, const char* section, eng::Point& point) const {
    CSection* found = table.GetSection(section);
    const CRecord* record = found ? found->First() : nullptr;
    if (!record) return false;
    point = {static_cast<float>(record->ToInt("x")), static_cast<float>(record->ToInt("y"))};
    return true;
}

CMapScene::CMapScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    CIni table("worldmap.txt");
    const struct {
        const char* section;
        const char* frame;
        void (CMapScene::*handler)(eng::Object*);
    } buttons[] = {{"close", "close", &CMapScene::OnClose},      {"classic", "classic", &CMapScene::OnClassic},
                   {"endless", "survival", &CMapScene::OnEndless}, {"shop", "shop", &CMapScene::OnShop},
                   {"getmore", "morecash", &CMapScene::OnGetMore}, {"skill", "skill", &CMapScene::OnSkills}};
    // A button whose section is missing takes the position read last.
    eng::Point at;
    eng::Menu* menu = AddScreenMenu(this);
    for (const auto& b : buttons) {
        GetPos(table, b.section, at);
        AddScreenButton(menu, b.frame, this, eng::menuHandler(b.handler), at);
    }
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
