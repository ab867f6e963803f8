// The base of the item screens: a close button, the back key and touch registration.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/KeyDelegate.h"
#include "engine/MenuItem.h"
#include "engine/TouchDelegate.h"
#include "ui/ClosingScene.h"

namespace eng {
class Menu;
class Sprite;
}  // namespace eng

class CMenuItemFrame;
class CSceneCallBack;

class CBaseScene : public ClosingScene, public eng::TouchDelegate, public eng::KeyDelegate {
public:
    // A scene reporting to `owner`, with the close button in the upper-left corner.
    explicit CBaseScene(CSceneCallBack* owner);
    // Leaves the touch and key dispatchers.
    ~CBaseScene() override;

    // How the screen closes; each screen reports to its owner.
    virtual void OnClose() = 0;
    // The close button's selector: the click and OnClose, on the first close only.
    virtual void CloseClick(eng::Object* sender);
    // The back key closes the screen like the close button, without the click; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // A framed button on the scene's menu at `point`.
    CMenuItemFrame* AddMenuItem(const char* name, eng::Object* target, eng::MenuHandler selector,
                                const eng::Point& point, int states);
    // The same, with a handler of the target's own class.
    template <class T>
    CMenuItemFrame* AddMenuItem(const char* name, T* target, void (T::*selector)(eng::Object*), const eng::Point& point,
                                int states) {
        return AddMenuItem(name, static_cast<eng::Object*>(target), eng::menuHandler(selector), point, states);
    }
    // A sprite of the frame `name`.png at `point` on `parent`, or on the scene when parent is null.
    eng::Sprite* AddSprite(const char* name, const eng::Point& point, eng::Node* parent);

    // The scene router the screen reports to.
    CSceneCallBack* GetOwner() const { return m_owner; }
    // The menu holding the close button and the added buttons.
    eng::Menu* GetMenu() const { return m_menu; }

private:
    CSceneCallBack* m_owner;
    eng::Menu* m_menu = nullptr;
};
