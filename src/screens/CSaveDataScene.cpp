#include "screens/CSaveDataScene.h"

#include <algorithm>
#include <string>

#include "app/CSceneCallBack.h"
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/Design.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "rules/CItemData.h"
#include "rules/CSkillData.h"
#include "screens/ScreenMenu.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

CSaveDataScene::CSaveDataScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    eng::Menu* menu = AddScreenMenu(this);
    AddScreenButton(menu, "close", this, eng::menuHandler(&CSaveDataScene::OnClose), AdaptPoint({20, 300}));
    AddScreenButton(menu, "savedataframe", this, eng::menuHandler(&CSaveDataScene::OnBeginner), {80, 150});
    AddScreenButton(menu, "savedataframe", this, eng::menuHandler(&CSaveDataScene::OnExpert), {kDesignCentreX, 150});
    AddScreenButton(menu, "savedataframe", this, eng::menuHandler(&CSaveDataScene::OnMaster), {400, 150});
}

CSaveDataScene::~CSaveDataScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    removeAllChildren(true);
}

void CSaveDataScene::OnClose(eng::Object*) {
    CAudio::Instance().ButtonClick();
    ShowScene(SCENE_MAIN);
}

void CSaveDataScene::OnBeginner(eng::Object*) { OpenSlot(1); }

void CSaveDataScene::OnExpert(eng::Object*) { OpenSlot(2); }

void CSaveDataScene::OnMaster(eng::Object*) { OpenSlot(3); }

bool CSaveDataScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    return true;
}

void CSaveDataScene::OpenSlot(int slot) {
    if (m_closing) return;
    CAudio::Instance().ButtonClick();
    CGStorageData& save = CGStorageData::Instance();
    save.SetFileName(("Save" + std::to_string(slot) + ".dat").c_str());
    save.Load();
    CSkillData::Instance().Update();
    CItemData::Instance().InitShop();
    CGData::Instance().SetLevel(std::clamp(save.battleResult.GetMaxLevel(), 0, 2));
    ShowScene(SCENE_MAP);
}

void CSaveDataScene::ShowScene(int code) {
    if (m_closing) return;
    m_owner->OnSceneEnd(this, code, 0);
    m_closing = true;
}
