// The intro: two parts of the "intro" pictures with a skip button, then a next button to the world map.
#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "screens/IntroSheet.h"

namespace eng {
class Object;
class Sprite;
}  // namespace eng
class CMenuItemFrame;
class CSceneCallBack;

class CIntroScene : public eng::Scene {
public:
    // Frame 1 for 2.25 s, frames 2 to 7, then the next button replaces the skip button.
    explicit CIntroScene(CSceneCallBack* owner);
    // Stops the picture, removes the children and the sheet's frames.
    ~CIntroScene() override;

    // First press: frames 8 to the last; every later press: the world map (code 0).
    virtual void OnNext(eng::Object* sender);
    // Click, then the world map (code 0).
    virtual void OnSkip(eng::Object* sender);
    // The first part is over: the next button shows.
    void OnEnd();

    eng::Sprite* GetPicture() const { return m_picture.get(); }
    CMenuItemFrame* GetSkip() const { return m_skip; }
    CMenuItemFrame* GetNext() const { return m_next; }
    int GetPage() const { return m_page; }

private:
    // Takes everything off the scene.
    void Clear();

    CSceneCallBack* m_owner;
    IntroSheet m_sheet;
    eng::Ref<eng::Sprite> m_picture;
    CMenuItemFrame* m_skip = nullptr;
    CMenuItemFrame* m_next = nullptr;
    int m_page = 0;
};
