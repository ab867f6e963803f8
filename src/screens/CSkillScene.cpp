#include "screens/CSkillScene.h"

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/Adapt.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "state/CGData.h"
#include "screens/ScreenMenu.h"

CSkillScene::CSkillScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    eng::Menu* menu = AddScreenMenu(this);
    AddScreenButton(menu, "close", this, eng::menuHandler(&CSkillScene::OnClose), AdaptPoint({20, 300}));
    CGData::Instance().Join(this);
}

CSkillScene::~CSkillScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    CGData::Instance().Leave(this);
    removeAllChildren(true);
}

void CSkillScene::OnClose(eng::Object*) {
    if (m_closing) return;
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_MAP, 0);
    m_closing = true;
}

void CSkillScene::OnGetMore(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_INAPP, 0);
}

bool CSkillScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    return true;
}
