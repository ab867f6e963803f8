// The ending: frames 3, 2, 1 of the "intro" pictures, then the main menu.
#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "screens/IntroSheet.h"

namespace eng {
class Sprite;
}
class CSceneCallBack;

class CEndScene : public eng::Scene {
public:
    // Frame 3 for 1.25 s, frames 3, 2, 1, a second more, then the main menu: 3 s in all.
    explicit CEndScene(CSceneCallBack* owner);
    // Stops the picture, removes the children and the sheet's frames.
    ~CEndScene() override;

    // The sequence is over: the main menu (code 4).
    void OnEnd();

    eng::Sprite* GetPicture() const { return m_picture.get(); }

private:
    // Takes everything off the scene.
    void Clear();

    CSceneCallBack* m_owner;
    IntroSheet m_sheet;
    eng::Ref<eng::Sprite> m_picture;
};
