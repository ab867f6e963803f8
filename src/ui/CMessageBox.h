// The modal dialog: a dimmed screen and a panel that drops in, with up to two buttons.
#pragma once

#include <string>
#include <vector>

#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MoveTo.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "state/CGData.h"
#include "ui/CMenuItemFrame.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

// Callback is a plain function or a delegate called with (the box, the button number).
template <typename Callback>
class CMessageBox : public eng::Object, public eng::TouchDelegate {
public:
    // A box on `parent` with the panel frame `panel` and buttons `first`, `second` (each may be null).
    CMessageBox(const char* panel, eng::Node* parent, Callback callback, const char* first, const char* second,
                unsigned char dimAlpha, float chainOffset = 0);
    // Hides the box if it is still shown; a box flying out never calls back. Safe inside its own callback.
    ~CMessageBox() override;

    // Hook called when the box takes itself off the screen; nothing by default.
    virtual void OnHide() {}
    // Selector of button 1: the click, then closing with 1.
    virtual void OnButton1(eng::Object* sender);
    // Selector of button 2: the click, then closing with 2.
    virtual void OnButton2(eng::Object* sender);
    // Selector of button 3: the click, then closing with 3.
    virtual void OnButton3(eng::Object* sender);
    // Claims every touch but one on a button of a box at rest while the buttons' menu follows no
    // other touch; lowers the pause flag while paused.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // The panel, which holds the buttons.
    const eng::Node* touchNode() const override { return m_panel.get(); }

    // Starts closing with result n; every call after the first is ignored.
    void ShowHideAnimation(int n);
    // The drop-in has ended: buttons take touches from now on.
    void StartAnimationEnd(int);
    // The fly-out has ended: calls back with n, then hides (unless the callback deleted the box).
    void AnimationEnd(int n);
    // Takes the box off the screen and out of the touch dispatcher, once.
    void Hide();
    // A sprite of the frame `name`.png on the panel with its lower-left corner at `point`; null when missing.
    eng::Sprite* AddSprite(const std::string& name, const eng::Point& point);
    // An "Arial" label on the panel at `point`, anchored at its lower-left corner when `atCorner`.
    eng::TextLabel* AddLabel(const char* text, const eng::Point& point, bool atCorner, int size);

    // Whether the box is still on the screen.
    bool IsShown() const { return m_shown; }
    // Whether a closing has started.
    bool IsClosing() const { return m_closing; }
    // Whether the drop-in has ended.
    bool IsReady() const { return m_ready; }

protected:
    // The node the dim layer and the panel stand on.
    eng::Node* GetParent() const { return m_parent; }
    // The panel; pictures, labels and the buttons' menu are its children.
    eng::Sprite* GetPanel() const { return m_panel.get(); }
    // The layer that dims the screen.
    eng::ColorLayer* GetDim() const { return m_dim.get(); }
    // Button 1 to 3, or null.
    CMenuItemFrame* GetButton(int n) const { return n >= 1 && n <= 3 ? m_buttons[n - 1] : nullptr; }
    // The buttons' menu, or null without buttons.
    eng::Menu* GetMenu() const { return m_menu; }
    // The panel picture's texture rectangle.
    const eng::Rect& GetPanelRect() const { return m_panelRect; }
    // Whether a button press plays the click first.
    bool GetClickSound() const { return m_clickSound; }
    void SetClickSound(bool on) { m_clickSound = on; }
    // The labels added with AddLabel, in order (children of the panel).
    const std::vector<eng::TextLabel*>& GetLabels() const { return m_labels; }

private:
    using Self = CMessageBox<Callback>;
    using Step = fund::BindMember1<Self, void (Self::*)(int), int>;

    // The full-screen dim layer on the parent.
    void MakeDim(unsigned char alpha);
    // The panel at the screen's centre with its two chains.
    void MakePanel(const char* panel, float chainOffset);
    // Drops the panel in from above with the box sound, or makes the box ready at once while paused.
    void DropIn();
    // The buttons' menu on the panel, when there is a first button.
    void MakeButtons(const char* first, const char* second);
    // A button's press: the click, then closing with n.
    void OnButton(int n);
    // Whether the touch lies on one of the buttons of the panel at rest.
    bool IsOnButton(eng::Touch* touch) const;

    eng::Node* m_parent;
    eng::Ref<eng::Sprite> m_panel;
    Callback m_callback;
    eng::Ref<eng::ColorLayer> m_dim;
    CMenuItemFrame* m_buttons[3] = {nullptr, nullptr, nullptr};
    eng::Menu* m_menu = nullptr;
    eng::Rect m_panelRect;
    bool m_clickSound = true;
    std::vector<eng::TextLabel*> m_labels;
    bool m_shown = true;
    bool m_closing = false;
    bool m_ready = false;
};

// The box's layout and timing.
namespace msgbox {
constexpr int kPriority = -129;
constexpr float kRestX = kDesignCentreX, kRestY = kDesignCentreY;
constexpr float kLift = 300, kBounce = 60;
constexpr float kDropTime = 0.5f, kBounceTime = 1.0f / 6;
constexpr int kZ = 10;
}  // namespace msgbox

template <typename Callback>
CMessageBox<Callback>::CMessageBox(const char* panel, eng::Node* parent, Callback callback, const char* first,
                                   const char* second, unsigned char dimAlpha, float chainOffset)
    : m_parent(parent), m_callback(callback) {
    eng::TouchDispatcher::shared().addDelegate(this, msgbox::kPriority, true);
    MakeDim(dimAlpha);
    MakePanel(panel, chainOffset);
    DropIn();
    MakeButtons(first, second);
}

template <typename Callback>
CMessageBox<Callback>::~CMessageBox() {
    Hide();
}

template <typename Callback>
void CMessageBox<Callback>::MakeDim(unsigned char alpha) {
    m_dim = eng::ColorLayer::create({64, 64, 64, alpha}, kDesignWidth, kDesignHeight);
    if (m_parent) m_parent->addChild(m_dim.get(), msgbox::kZ);
}

template <typename Callback>
void CMessageBox<Callback>::MakePanel(const char* panel, float chainOffset) {
    eng::Sprite* sprite = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame(panel ? panel : ""));
    m_panel = sprite ? sprite : eng::Sprite::create();
    if (m_parent) m_parent->addChild(m_panel.get(), msgbox::kZ);
    m_panel->setOpacity(210);
    m_panel->setPosition(msgbox::kRestX, msgbox::kRestY);
    m_panelRect = m_panel->textureRect();
    float w = m_panelRect.size.width, h = m_panelRect.size.height;
    AddSprite("chain", {6, h - 27 + chainOffset});
    AddSprite("chain", {w - 28, h - 27 + chainOffset});
}

template <typename Callback>
void CMessageBox<Callback>::DropIn() {
    if (eng::Director::shared().isPaused()) {
        m_ready = true;
        return;
    }
    m_panel->setPosition(msgbox::kRestX, msgbox::kRestY + msgbox::kLift);
    m_panel->runAction(eng::Sequence::create({
        eng::MoveBy::create(msgbox::kDropTime, {0, -msgbox::kLift}),
        eng::MoveBy::create(msgbox::kBounceTime, {0, msgbox::kBounce}),
        eng::MoveBy::create(msgbox::kBounceTime, {0, -msgbox::kBounce}),
        CSpiderAction<Step>::Create(Step(this, &Self::StartAnimationEnd, 0)),
    }));
    CAudio::Instance().Messagebox();
}

template <typename Callback>
void CMessageBox<Callback>::MakeButtons(const char* first, const char* second) {
    if (!first) return;
    float w = m_panelRect.size.width;
    m_buttons[0] = CMenuItemFrame::itemFromNormalFrame(first, this, &Self::OnButton1, 3);
    m_menu = eng::Menu::create();
    m_menu->addChild(m_buttons[0], 0);
    m_panel->addChild(m_menu, msgbox::kZ);
    m_menu->setPosition(0, 0);
    if (!second) {
        m_buttons[0]->setPosition(w / 2, 32);
        return;
    }
    m_buttons[1] = CMenuItemFrame::itemFromNormalFrame(second, this, &Self::OnButton2, 3);
    m_menu->addChild(m_buttons[1], 0);
    m_buttons[0]->setPosition(w / 3 - 15, 32);
    m_buttons[1]->setPosition((w + w) / 3 + 15, 32);
}

template <typename Callback>
void CMessageBox<Callback>::OnButton1(eng::Object*) { OnButton(1); }

template <typename Callback>
void CMessageBox<Callback>::OnButton2(eng::Object*) { OnButton(2); }

template <typename Callback>
void CMessageBox<Callback>::OnButton3(eng::Object*) { OnButton(3); }

template <typename Callback>
void CMessageBox<Callback>::OnButton(int n) {
    if (m_clickSound) CAudio::Instance().ButtonClick();
    ShowHideAnimation(n);
}

template <typename Callback>
void CMessageBox<Callback>::ShowHideAnimation(int n) {
    if (m_closing) return;
    m_closing = true;
    if (eng::Director::shared().isPaused()) {
        AnimationEnd(n);
        return;
    }
    m_panel->stopAllActions();
    m_panel->runAction(eng::Sequence::create({
        eng::MoveBy::create(msgbox::kDropTime, {0, msgbox::kLift}),
        CSpiderAction<Step>::Create(Step(this, &Self::AnimationEnd, n)),
    }));
}

template <typename Callback>
void CMessageBox<Callback>::StartAnimationEnd(int) {
    m_ready = true;
}

// The callback may delete this box: its destructor then hides it, and nothing here is touched again.
template <typename Callback>
void CMessageBox<Callback>::AnimationEnd(int n) {
    auto alive = aliveFlag();
    m_callback(this, n);
    if (*alive) Hide();
}

template <typename Callback>
void CMessageBox<Callback>::Hide() {
    if (!m_shown) return;
    OnHide();
    m_panel->stopAllActions();
    m_panel->removeAllChildren(true);
    m_buttons[0] = m_buttons[1] = m_buttons[2] = nullptr;
    m_menu = nullptr;
    m_labels.clear();
    m_dim->removeFromParent(true);
    m_panel->removeFromParent(true);
    eng::TouchDispatcher::shared().removeDelegate(this);
    m_shown = false;
}

template <typename Callback>
bool CMessageBox<Callback>::touchBegan(eng::Touch* touch, eng::Event*) {
    if (eng::Director::shared().isPaused()) {
        auto alive = aliveFlag();
        CGData::Instance().SetPause(0);
        if (!*alive) return true;
    }
    if (m_closing || !m_ready) return true;
    // The menu follows one touch at a time: a second finger on a button must not fall through.
    return !IsOnButton(touch) || !m_menu || m_menu->isTracking();
}

template <typename Callback>
bool CMessageBox<Callback>::IsOnButton(eng::Touch* touch) const {
    eng::Point p = TouchHelper::GetGlTouchPoint(touch);
    eng::Point local(p.x - (msgbox::kRestX - m_panelRect.size.width / 2),
                     p.y - (msgbox::kRestY - m_panelRect.size.height / 2));
    for (CMenuItemFrame* button : m_buttons)
        if (button && button->GetRect().contains(local)) return true;
    return false;
}

template <typename Callback>
eng::Sprite* CMessageBox<Callback>::AddSprite(const std::string& name, const eng::Point& point) {
    eng::Sprite* sprite = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame(name));
    if (!sprite) return nullptr;
    m_panel->addChild(sprite, 0);
    eng::Rect rect = sprite->textureRect();
    sprite->setPosition(point.x + rect.size.width / 2, point.y + rect.size.height / 2);
    return sprite;
}

template <typename Callback>
eng::TextLabel* CMessageBox<Callback>::AddLabel(const char* text, const eng::Point& point, bool atCorner, int size) {
    eng::TextLabel* label = eng::TextLabel::create(text ? text : "", "Arial", static_cast<float>(size));
    if (atCorner) label->setAnchorPoint({0, 0});
    m_panel->addChild(label, msgbox::kZ);
    label->setPosition(point);
    m_labels.push_back(label);
    return label;
}
