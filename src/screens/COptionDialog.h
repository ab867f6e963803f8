// The options dialog: the box with "ok" and two check marks, music and sound effects.
#pragma once

#include "core/CAudio.h"
#include "core/CGOptions.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Sprite.h"
#include "ui/CMessageBox.h"

template <typename Callback>
class COptionDialog : public CMessageBox<Callback> {
public:
    // The "optiondialog" panel with "ok" on parent; each mark shows while its option is on.
    COptionDialog(eng::Node* parent, Callback callback);
    // A dialog still shown writes the options as a hidden one does.
    ~COptionDialog() override { this->Hide(); }

    // Writes the options file when an option was changed; the marks leave with the panel.
    void OnHide() override {
        CGOptions::Instance().Save();
        m_sound = m_music = nullptr;
    }
    // A touch on a mark toggles its option; the box then decides the claim.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // Whether p (panel coordinates) lies in the sprite's rectangle; a hit clicks first.
    static bool TouchIn(eng::Sprite* sprite, const eng::Point& p);

    // The marks while the dialog is shown, else null.
    eng::Sprite* GetMusicMark() const { return m_music; }
    eng::Sprite* GetSoundMark() const { return m_sound; }

private:
    using Base = CMessageBox<Callback>;

    eng::Sprite* m_sound = nullptr;
    eng::Sprite* m_music = nullptr;
};

namespace optiondialog {
constexpr unsigned char kDimAlpha = 128;
constexpr float kMarkX = 230, kMusicY = 138, kSoundY = 88;
}  // namespace optiondialog

template <typename Callback>
COptionDialog<Callback>::COptionDialog(eng::Node* parent, Callback callback)
    : Base("optiondialog", parent, callback, "ok", nullptr, optiondialog::kDimAlpha) {
    m_music = this->AddSprite("option_choose", {optiondialog::kMarkX, optiondialog::kMusicY});
    m_sound = this->AddSprite("option_choose", {optiondialog::kMarkX, optiondialog::kSoundY});
    if (m_sound) m_sound->setVisible(CGOptions::Instance().GetSoundFx() != 0);
    if (m_music) m_music->setVisible(CGOptions::Instance().GetMusic() != 0);
}

template <typename Callback>
bool COptionDialog<Callback>::TouchIn(eng::Sprite* sprite, const eng::Point& p) {
    if (!sprite) return false;
    const eng::Size size = sprite->textureRect().size;
    const eng::Point at = sprite->position();
    const eng::Rect rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    if (!rect.contains(p)) return false;
    CAudio::Instance().ButtonClick();
    return true;
}

template <typename Callback>
bool COptionDialog<Callback>::touchBegan(eng::Touch* touch, eng::Event* event) {
    const eng::Point gl = TouchHelper::GetGlTouchPoint(touch);
    const eng::Size panel = this->GetPanelRect().size;
    const eng::Point p(gl.x - (kDesignCentreX - panel.width / 2), gl.y - (kDesignCentreY - panel.height / 2));
    CGOptions& options = CGOptions::Instance();
    if (TouchIn(m_music, p)) {
        options.ToggleMusic();
        m_music->setVisible(options.GetMusic() != 0);
    } else if (TouchIn(m_sound, p)) {
        options.ToggleSoundFx();
        m_sound->setVisible(options.GetSoundFx() != 0);
    }
    return Base::touchBegan(touch, event);
}
