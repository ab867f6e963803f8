#include "screens/CMainScene.h"

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "rules/CItemData.h"
#include "screens/ScreenMenu.h"

CMainScene::CMainScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    CItemData::Instance();
    CFrameMgr::Instance();
    if (eng::Sprite* background = eng::Sprite::createWithFile("background.png")) {
        background->setPosition(kDesignCentreX, kDesignCentreY);
        addChild(background, 0);
    }
    eng::Menu* menu = AddScreenMenu(this, {kDesignCentreX, -60});
    AddScreenButton(menu, "start", this, eng::menuHandler(&CMainScene::OnContinue), {0, 200});
    AddScreenButton(menu, "options", this, eng::menuHandler(&CMainScene::OnOptions), {0, 150});
    AddScreenButton(menu, "review", this, eng::menuHandler(&CMainScene::OnUrl), {0, 100});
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

void CMainScene::OnOptions(eng::Object*) { CAudio::Instance().ButtonClick(); }

void CMainScene::OnUrl(eng::Object*) {
    CAudio::Instance().ButtonClick();
    eng::messageBox("self", "@openurl@");
}

bool CMainScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack && keyCode != eng::KeyMenu) return false;
    eng::messageBox("exit", "@cmd@");
    return true;
}
