/*
 * Turns numbered frames of one name into the pictures of a menu item. The constructor looks the
 * frames up and hands them to the base class; later calls swap the visible picture, write a label
 * over it or animate it. The normal picture matters most: its size gives the item's rectangle and
 * the label's place, and without it the base class isn't given any pictures.
 */
#include "ui/CMenuItemFrame.h"

#include <string>

#include "core/CFrameMgr.h"
#include "engine/Animate.h"
#include "engine/Repeat.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"

namespace {

constexpr int kMaxStates = 3;

// The picture of state i (1 normal, 2 selected, 3 disabled); the normal one falls back to name.png.
eng::Sprite* StatePicture(const std::string& name, int i) {
    CFrameMgr& frames = CFrameMgr::Instance();
    eng::SpriteFrame* frame = frames.GetFrame(name + std::to_string(i));
    if (!frame && i == 1) frame = frames.GetFrame(name);
    return eng::Sprite::createWithFrame(frame);
}

}  // namespace

CMenuItemFrame* CMenuItemFrame::itemFromNormalFrame(const char* name, eng::Object* target, eng::MenuHandler selector,
                                                    int states) {
    return eng::autoreleased(new CMenuItemFrame(name, target, selector, states));
}

CMenuItemFrame::CMenuItemFrame(const char* name, eng::Object* target, eng::MenuHandler selector, int states) {
    const std::string base = name ? name : "";
    // The array holds 3 pictures, so more states are cut to 3; with 0 or fewer the loop makes none
    // and the item shows nothing.
    const int k = states > kMaxStates ? kMaxStates : states;
    for (int i = 1; i <= k; ++i) m_pictures[i - 1] = StatePicture(base, i);
    if (!m_pictures[0]) {
        m_pictures[1] = m_pictures[2] = nullptr;  // an item without its normal picture shows nothing
        return;
    }
    m_rect = m_pictures[0]->textureRect();
    initWithImages(m_pictures[0], m_pictures[1], m_pictures[2], target, selector);
}

CMenuItemFrame::~CMenuItemFrame() = default;

eng::Rect CMenuItemFrame::GetRect() const {
    // At (100, 32) with a 60 by 30 picture this gives the corner (70, 17).
    const float w = m_rect.size.width, h = m_rect.size.height;
    return {position().x - w / 2, position().y - h / 2, w, h};
}

void CMenuItemFrame::SetDisplayFrame(int i) {
    eng::Sprite* shown = GetPicture(i);
    // Leaves before anything is hidden, so asking for a missing picture keeps the current one.
    if (!shown) return;
    for (eng::Sprite* picture : m_pictures)
        if (picture) picture->setVisible(false);
    shown->setVisible(true);
}

void CMenuItemFrame::SetText(const char* text, const char* font, int size, const eng::Color3& color) {
    // The old label is a child of this item and would stay beside the new one.
    if (m_label) removeChild(m_label, true);
    m_label = eng::TextLabel::create(text ? text : "", font ? font : "", static_cast<float>(size));
    m_label->setColor(color);
    addChild(m_label, 0);
    m_label->setPosition(m_rect.size.width / 2, m_rect.size.height / 2);
}

void CMenuItemFrame::SetTextColor(const eng::Color3& color) {
    if (m_label) m_label->setColor(color);
}

void CMenuItemFrame::SetAnimation(const char* name, float seconds) {
    if (!m_pictures[0]) return;
    eng::FrameList* frames = CFrameMgr::Instance().GetFrames(name ? name : "");
    m_pictures[0]->runAction(eng::RepeatForever::create(eng::Animate::create(frames, seconds)));
}
