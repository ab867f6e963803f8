// The main menu: title picture, the menu music, the options dialog and the way into the save slots.
#pragma once

#include <memory>

#include "engine/KeyDelegate.h"
#include "engine/Scene.h"
#include "ui/CMessageBox.h"
#include "util/BindMember.h"

namespace eng {
class Object;
}
class CSceneCallBack;
class CMainScene;

// The main menu's boxes call back a member of (box, button).
using MainBoxCallback = fund::BindMember0<CMainScene, void (CMainScene::*)(void*, int)>;
using MainBox = CMessageBox<MainBoxCallback>;

class CMainScene : public eng::Scene, public eng::KeyDelegate {
public:
    // Takes the keys, shows "background.png", the three buttons, and starts the menu music.
    explicit CMainScene(CSceneCallBack* owner);
    // Leaves the keys, stops the music, deletes the dialog and removes its children.
    ~CMainScene() override;

    // Unbound: a new game when the open slot does not load, else the "playnewgame" box.
    virtual void OnNewGame(eng::Object* sender);
    // "start": click, then the save-slot screen (code 14).
    virtual void OnContinue(eng::Object* sender);
    // "options": click, then a new options dialog replaces the current dialog.
    virtual void OnOptions(eng::Object* sender);
    // Unbound: click, then code 2 (play time only).
    virtual void OnHelp(eng::Object* sender);
    // "review": click, then opens the game's own store page.
    virtual void OnUrl(eng::Object* sender);
    // Back and menu keys write changed options and quit the application; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // The options dialog's callback: nothing.
    void OnOptionDialogClose(void* box, int button);
    // Unbound review callback: nothing.
    void OnReviewClick(void* box, int button);
    // The new-game box: "ok" resets the open slot, writes it and goes to the world map.
    void OnNewGameClick(void* box, int button);

    // The current dialog (shown or hidden), or null.
    MainBox* GetDialog() const { return m_dialog.get(); }

private:
    CSceneCallBack* m_owner;
    std::unique_ptr<MainBox> m_dialog;
};
