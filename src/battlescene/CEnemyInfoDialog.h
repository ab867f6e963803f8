// The preview of a new wave: the first two groups, each an animated picture with its enemy count.
// Any tap closes it; the battle loop removes it once its timer reaches the hold time.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "battlemodel/CWave.h"
#include "battlescene/CTapMessageBox.h"
#include "core/CFrameMgr.h"
#include "engine/Animate.h"
#include "engine/Repeat.h"

// How long a wave preview holds the battle, in seconds of frame time.
constexpr float kPreviewHold = 6.0f;

// The preview's layout: a row a group, its picture left of its count.
namespace preview {
constexpr int kGroupsShown = 2;
constexpr float kRowStep = 80, kTopInset = 10;
constexpr float kPictureX = 80, kCountX = 180;
constexpr int kCountSize = 20;
constexpr float kFrameSeconds = 0.2f;
}  // namespace preview

template <typename Callback>
class CEnemyInfoDialog : public CTapMessageBox<Callback> {
public:
    // The "messagebox" panel on parent, without buttons or dimming, showing the wave's first two groups.
    CEnemyInfoDialog(eng::Node* parent, Callback callback, const CWave* wave)
        : CTapMessageBox<Callback>("messagebox", parent, callback, nullptr, nullptr, 0), m_wave(wave) {
        const auto& groups = wave->GetGroupInfos();
        const float h = this->GetPanelRect().size.height;
        for (int k = 1; k <= preview::kGroupsShown && k <= static_cast<int>(groups.size()); ++k)
            ShowGroup(groups[k - 1], k, h);
    }

    // Taking itself off the screen ends the hold.
    void OnHide() override { m_timer = kPreviewHold; }
    // Touches for which `pass` answers true are left to the handlers below the preview.
    void SetPassThrough(std::function<bool(eng::Touch*)> pass) { m_pass = std::move(pass); }
    // Claims every touch as a tap box does, but those it lets through.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override {
        if (m_pass && m_pass(touch)) return false;
        return CTapMessageBox<Callback>::touchBegan(touch, event);
    }

    using CMessageBox<Callback>::GetLabels;
    const CWave* GetWave() const { return m_wave; }
    // The picture of group k (0 or 1); null where there is none or its frame is missing.
    eng::Sprite* GetSprite(int k) const { return k >= 0 && k < preview::kGroupsShown ? m_sprites[k] : nullptr; }
    // Seconds of frame time the preview has been up.
    float GetTimer() const { return m_timer; }
    void SetTimer(float seconds) { m_timer = seconds; }

private:
    // Group k's picture (looping its right-facing frames) and "X " + count, on row k of the panel.
    void ShowGroup(const GroupInfo& group, int k, float h) {
        const float y = h - preview::kRowStep * static_cast<float>(k) - preview::kTopInset;
        eng::Sprite* sprite = this->AddSprite(group.name + "_r_1", {preview::kPictureX, y});
        if (sprite) {
            eng::FrameList* frames = CFrameMgr::Instance().GetFrames(group.name + "_r_");
            sprite->runAction(eng::RepeatForever::create(eng::Animate::create(frames, preview::kFrameSeconds)));
        }
        m_sprites[k - 1] = sprite;
        this->AddLabel(("X " + std::to_string(group.count)).c_str(), {preview::kCountX, y}, true, preview::kCountSize);
    }

    const CWave* m_wave;
    eng::Sprite* m_sprites[preview::kGroupsShown] = {};
    float m_timer = 0;
    std::function<bool(eng::Touch*)> m_pass;
};
