/*
 * Shows the splash picture until a tick has the sounds loaded and asks the owner for the main
 * menu.
 */
#include "app/CCompanyScene.h"

#include "app/CSceneCallBack.h"
#include "core/CAudio.h"
#include "core/Design.h"
#include "engine/Sprite.h"

CCompanyScene::CCompanyScene(CSceneCallBack* owner) : m_owner(owner) {
    schedule(&CCompanyScene::tick);
    // Without a sprite the scene stays blank, but the tick still leads on.
    if (eng::Sprite* splash = eng::Sprite::createWithFile("Default.png")) {
        addChild(splash, 0);
        splash->setPosition(kDesignCentreX, kDesignCentreY);
        splash->setRotation(-90);
    }
}

CCompanyScene::~CCompanyScene() { removeAllChildren(true); }

void CCompanyScene::tick(float) {
    CAudio::Instance();
    m_owner->OnSceneEnd(this, SCENE_MAIN, 0);
}
