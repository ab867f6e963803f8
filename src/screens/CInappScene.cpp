#include "screens/CInappScene.h"

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/Adapt.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "screens/ScreenMenu.h"

CInappScene::CInappScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    eng::Menu* menu = AddScreenMenu(this);
    AddScreenButton(menu, "close", this, eng::menuHandler(&CInappScene::OnClose), AdaptPoint({20, 300}));
}

CInappScene::~CInappScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    removeAllChildren(true);
}

void CInappScene::OnClose(eng::Object*) {
    if (m_closing) return;
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_POP, 0);
    m_closing = true;
}

bool CInappScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    return true;
}
