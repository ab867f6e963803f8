// The save-slot screen: three slots, one of which is opened on the way to the world map.
#pragma once

#include "engine/KeyDelegate.h"
#include "engine/Scene.h"

namespace eng {
class Object;
}
class CSceneCallBack;

class CSaveDataScene : public eng::Scene, public eng::KeyDelegate {
public:
    // Takes the keys; a close button and the three slot buttons.
    explicit CSaveDataScene(CSceneCallBack* owner);
    ~CSaveDataScene() override;

    // Click, then the main menu (code 4).
    virtual void OnClose(eng::Object* sender);
    // Open slot 1, 2 or 3 ("Save1.dat" ...), then the world map (code 0).
    virtual void OnBeginner(eng::Object* sender);
    virtual void OnExpert(eng::Object* sender);
    virtual void OnMaster(eng::Object* sender);
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

private:
    // Opens the slot (a slot that does not load starts a new game) and asks for the world map.
    void OpenSlot(int slot);
    // Sends the scene code unless one was sent already.
    void ShowScene(int code);

    CSceneCallBack* m_owner;
    bool m_closing = false;
};
