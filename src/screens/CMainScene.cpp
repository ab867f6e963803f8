/*
 * Shows the title menu and turns its buttons into scene changes, reported to the owner, or into
 * boxes and engine commands. The options dialog and the new-game box share m_dialog, so opening
 * one destroys the other. The constructor registers the scene for keys and starts the music, and
 * the destructor undoes both before the children go.
 */
#include "screens/CMainScene.h"

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/CGOptions.h"
#include "core/Design.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "rules/CItemData.h"
#include "rules/CSoliderData.h"
#include "screens/COptionDialog.h"
#include "screens/ScreenMenu.h"
#include "state/CGStorageData.h"

namespace {
constexpr unsigned char kDimAlpha = 128;
}

CMainScene::CMainScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    CItemData::Instance();
    eng::Menu* menu = AddScreenMenu(this, {kDesignCentreX, -60});
    AddScreenButton(menu, "start", this, eng::menuHandler(&CMainScene::OnContinue), {0, 200});
    AddScreenButton(menu, "options", this, eng::menuHandler(&CMainScene::OnOptions), {0, 150});
    AddScreenButton(menu, "review", this, eng::menuHandler(&CMainScene::OnUrl), {0, 100});
    CFrameMgr::Instance();
    // A picture that can't be loaded leaves the menu without a background; the buttons still work.
    if (eng::Sprite* background = eng::Sprite::createWithFile("background.png")) {
        background->setPosition(kDesignCentreX, kDesignCentreY);
        addChild(background, 0);
    }
    CAudio::Instance().StartMusic();
}

CMainScene::~CMainScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    CAudio::Instance().StopMusic();
    // The box was built with this scene as its parent, so it is deleted before the remaining
    // children are removed.
    m_dialog.reset();
    removeAllChildren(true);
}

void CMainScene::OnNewGame(eng::Object*) {
    CAudio::Instance().ButtonClick();
    CGStorageData& save = CGStorageData::Instance();
    // When the slot loads there is a game to lose, so the player is asked first and OnNewGameClick
    // does the reset.
    if (!save.Load()) {
        save.SetDirty(true);
        m_owner->OnSceneEnd(this, SCENE_MAP, 0);
        return;
    }
    // Deletes the old box before the new one is built; assignment alone would have both on the
    // scene for a moment.
    m_dialog.reset();
    m_dialog = std::make_unique<MainBox>("playnewgame", this, MainBoxCallback(this, &CMainScene::OnNewGameClick),
                                         "ok", "cancel", kDimAlpha);
}

void CMainScene::OnContinue(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_SAVEDATA, 0);
}

void CMainScene::OnOptions(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_dialog.reset();
    // The dialog is kept and deleted through a MainBox pointer, so MainBox needs a virtual
    // destructor.
    m_dialog = std::make_unique<COptionDialog<MainBoxCallback>>(
        this, MainBoxCallback(this, &CMainScene::OnOptionDialogClose));
}

void CMainScene::OnHelp(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_HELP, 0);
}

void CMainScene::OnUrl(eng::Object*) {
    CAudio::Instance().ButtonClick();
    eng::messageBox("self", "@openurl@");
}

bool CMainScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack && keyCode != eng::KeyMenu) return false;
    CGOptions::Instance().Save();  // the application may end with the command
    eng::messageBox("exit", "@cmd@");
    return true;
}

// The closed dialog stays in m_dialog until another box replaces it or the scene is destroyed.
void CMainScene::OnOptionDialogClose(void*, int) {}

void CMainScene::OnReviewClick(void*, int) {}

void CMainScene::OnNewGameClick(void*, int button) {
    // Button 1 is "ok"; another answer leaves the save as it was.
    if (button != 1) return;
    CGStorageData& save = CGStorageData::Instance();
    save.Reset();
    save.SetDirty(true);
    CSoliderData::Instance().UpdateSoliderInfo();
    m_owner->OnSceneEnd(this, SCENE_MAP, 0);
}
