// The company splash, the first scene: one frame of the splash picture, then the main menu.
#pragma once

#include "engine/Scene.h"

class CSceneCallBack;

class CCompanyScene : public eng::Scene {
public:
    // Shows "Default.png" turned by -90 degrees at the screen's centre and ticks every frame.
    explicit CCompanyScene(CSceneCallBack* owner);
    // Removes its children with clean-up.
    ~CCompanyScene() override;

    // Makes sure the sounds are loaded, then asks the owner for the main menu.
    virtual void tick(float dt);

private:
    CSceneCallBack* m_owner;
};
