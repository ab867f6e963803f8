/*
 * Builds the common parts of a screen: it registers for keys and touches, puts a close button on
 * one menu, and lets subclasses add buttons and sprites. The button and the back key both go
 * through BeginClose, and OnClose runs only when that returns true. The destructor undoes both
 * registrations.
 */
#include "ui/CBaseScene.h"

#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/WayOut.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/CMenuItemFrame.h"

CBaseScene::CBaseScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    eng::TouchDispatcher::shared().addDelegate(this, 0, true);
    CMenuItemFrame* close = CMenuItemFrame::itemFromNormalFrame("close", this, &CBaseScene::CloseClick, 3);
    m_menu = eng::Menu::create();
    m_menu->addChild(close, 0);
    addChild(m_menu, 1);
    // With the menu at the origin, item positions read as scene coordinates.
    m_menu->setPosition(0, 0);
    close->setPosition(AdaptPoint({20, 295}));
    wayout::Declare(close);
}

CBaseScene::~CBaseScene() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    eng::KeyDispatcher::shared().removeDelegate(this);
}

void CBaseScene::CloseClick(eng::Object*) {
    // Tested before the sound, so a refused press neither clicks nor reaches OnClose.
    if (!BeginClose()) return;
    CAudio::Instance().ButtonClick();
    OnClose();
}

bool CBaseScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    // A refused close still returns true, so the key counts as handled.
    if (BeginClose()) OnClose();
    return true;
}

CMenuItemFrame* CBaseScene::AddMenuItem(const char* name, eng::Object* target, eng::MenuHandler selector,
                                        const eng::Point& point, int states) {
    CMenuItemFrame* item = CMenuItemFrame::itemFromNormalFrame(name, target, selector, states);
    m_menu->addChild(item, 0);
    item->setPosition(point);
    return item;
}

eng::Sprite* CBaseScene::AddSprite(const char* name, const eng::Point& point, eng::Node* parent) {
    // A null name is looked up as an empty string; without a sprite, no parent is touched.
    eng::Sprite* sprite = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame(name ? name : ""));
    if (!sprite) return nullptr;
    (parent ? parent : this)->addChild(sprite, 0);
    sprite->setPosition(point);
    return sprite;
}
