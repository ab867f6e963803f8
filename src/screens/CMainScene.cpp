#include "screens/CMainScene.h"

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "engine/KeyDispatcher.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "rules/CItemData.h"

CMainScene::CMainScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    CItemData::Instance();
    CFrameMgr::Instance();
    if (eng::Sprite* background = eng::Sprite::createWithFile("background.png")) {
        background->setPosition(240, 160);
        addChild(background, 0);
    }
    CAudio::Instance().StartMusic();
}

CMainScene::~CMainScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    CAudio::Instance().StopMusic();
    removeAllChildren(true);
}

void CMainScene::OnContinue(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SAVEDATA, 0);
}

void CMainScene::OnUrl(eng::Object*) {
    CAudio::Instance().ButtonClick();
    eng::messageBox("self", "@openurl@");
}

bool CMainScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack && keyCode != eng::KeyMenu) return false;
    eng::messageBox("exit", "@cmd@");
    return true;
}
