// The main menu: title picture, the menu music, and the way into the save slots.
#pragma once

#include "engine/KeyDelegate.h"
#include "engine/Scene.h"

namespace eng {
class Object;
}
class CSceneCallBack;

class CMainScene : public eng::Scene, public eng::KeyDelegate {
public:
    // Takes the keys, shows "background.png" and starts the menu music.
    explicit CMainScene(CSceneCallBack* owner);
    // Leaves the keys, stops the music and removes its children.
    ~CMainScene() override;

    // "start": click, then the save-slot screen (code 14).
    virtual void OnContinue(eng::Object* sender);
    // "options": click (the options dialog opens here).
    virtual void OnOptions(eng::Object* sender);
    // "review": click, then opens the game's own store page.
    virtual void OnUrl(eng::Object* sender);
    // Back and menu keys quit the application; other keys are not handled.
    bool onKeyDown(int keyCode) override;

private:
    CSceneCallBack* m_owner;
};
