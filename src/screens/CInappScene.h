// The in-app store, pushed over the scene that asked for it.
#pragma once

#include "engine/KeyDelegate.h"
#include "engine/Scene.h"

namespace eng {
class Object;
}
class CSceneCallBack;

class CInappScene : public eng::Scene, public eng::KeyDelegate {
public:
    // Takes the keys and shows a close button.
    explicit CInappScene(CSceneCallBack* owner);
    ~CInappScene() override;

    // Click, then pops the store (code 13); once only.
    virtual void OnClose(eng::Object* sender);
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

private:
    CSceneCallBack* m_owner;
    bool m_closing = false;
};
