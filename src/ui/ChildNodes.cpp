/*
 * Each helper builds a node through its class's factory, adds it to the given parent or menu,
 * places it and returns it for further changes. The sprite helper returns null before touching the
 * parent when no sprite could be made.
 */
#include "ui/ChildNodes.h"

#include "core/CFrameMgr.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "ui/CMenuItemFrame.h"

eng::Sprite* AddFrameSprite(eng::Node* parent, const char* name, const eng::Point& point, int z) {
    eng::Sprite* sprite = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame(name ? name : ""));
    if (!sprite) return nullptr;
    parent->addChild(sprite, z);
    sprite->setPosition(point);
    return sprite;
}

eng::TextLabel* AddArialLabel(eng::Node* parent, const char* text, int size, const eng::Point& point,
                              const eng::Color3& colour, int z) {
    eng::TextLabel* label = eng::TextLabel::create(text ? text : "", "Arial", static_cast<float>(size));
    parent->addChild(label, z);
    label->setPosition(point);
    label->setColor(colour);
    return label;
}

CMenuItemFrame* AddFrameButton(eng::Menu* menu, const char* name, eng::Object* target, eng::MenuHandler selector,
                               const eng::Point& point, int states) {
    CMenuItemFrame* item = CMenuItemFrame::itemFromNormalFrame(name, target, selector, states);
    // The z is fixed at 0 here, while the other two helpers take it from the caller.
    menu->addChild(item, 0);
    item->setPosition(point);
    return item;
}
