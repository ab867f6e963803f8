// The skill screen: the roads back to the world map and to the in-app store.
#pragma once

#include "engine/KeyDelegate.h"
#include "engine/Scene.h"
#include "state/CGDataCallBack.h"

namespace eng {
class Object;
}
class CSceneCallBack;

class CSkillScene : public eng::Scene, public CGDataCallBack, public eng::KeyDelegate {
public:
    // Takes the keys, joins the live game values and shows a close button.
    explicit CSkillScene(CSceneCallBack* owner);
    // Leaves the keys and the live game values.
    ~CSkillScene() override;

    // Click, then the world map (code 0); once only.
    virtual void OnClose(eng::Object* sender);
    // Click, then the in-app store pushed over this scene (code 12).
    virtual void OnGetMore(eng::Object* sender);
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

private:
    CSceneCallBack* m_owner;
    bool m_closing = false;
};
