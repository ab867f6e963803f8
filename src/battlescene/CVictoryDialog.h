// The result box of a won or lost battle: stars with bursts, score, jewels and the dropped item.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "attr/Item.h"
#include "battledata/Reward.h"
#include "battlescene/StarBurst.h"
#include "core/CAudio.h"
#include "core/CTimerMgr.h"
#include "core/TimeCallback.h"
#include "core/TouchHelper.h"
#include "engine/Ref.h"
#include "rules/CItemData.h"
#include "ui/CItemInfoBoard.h"
#include "ui/CMessageBox.h"

// Callback is called with (the box, 1) after "ok" has flown the box out.
template <typename Callback>
class CVictoryDialog : public CMessageBox<Callback>, public TimeCallback {
public:
    static constexpr int kMaxStars = 3;

    // The box with the panel "victory" or "defeat" on `parent`, showing the reward.
    CVictoryDialog(const char* panel, const Reward& reward, int score, int stars, eng::Node* parent,
                   Callback callback);
    // Stops the star timer, removes the bursts from the parent and the tooltip, then hides the box.
    ~CVictoryDialog() override;

    // Stops the star timer and removes the tooltip.
    void OnHide() override;
    // A finger on the item icon shows its tooltip; any other touch goes to the box.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // Lifting the finger removes the tooltip.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The star timer: the next star with its sound and burst; the timer goes after the last.
    void onTime(int id) override;

    // The burst at a star of the panel, placed in the parent's space; null when none could be made.
    eng::ParticleGeneral* ShowExplosion(eng::Sprite* star);

    const Item& GetItem() const { return m_item; }
    eng::Sprite* GetItemIcon() const { return m_itemIcon; }
    eng::TextLabel* GetJewelLabel() const { return m_jewelLabel; }
    eng::Sprite* GetJewelIcon() const { return m_jewelIcon; }
    CItemInfoBoard* GetTooltip() const { return m_tooltip.get(); }
    eng::ParticleGeneral* GetBurst(int i) const { return m_bursts[static_cast<std::size_t>(i)].get(); }
    int GetStars() const { return m_stars; }
    int GetStarsShown() const { return m_starsShown; }

private:
    using Base = CMessageBox<Callback>;

    // The panel's width and height.
    float PanelW() const { return Base::GetPanelRect().size.width; }
    float PanelH() const { return Base::GetPanelRect().size.height; }
    // The dropped item's icon, 60 right of the panel's centre and centred vertically.
    void ShowItem(uint16_t id);
    // Whether the touch lies on the item icon of the panel at rest.
    bool IsOnItem(eng::Touch* touch) const;

    Item m_item;
    eng::Sprite* m_itemIcon = nullptr;
    eng::TextLabel* m_jewelLabel = nullptr;
    eng::Sprite* m_jewelIcon = nullptr;
    std::unique_ptr<CItemInfoBoard> m_tooltip;
    std::array<eng::Ref<eng::ParticleGeneral>, kMaxStars> m_bursts;
    int m_stars = 0;
    int m_starsShown = 0;
};

// The box's layout.
namespace victory {
constexpr int kDimAlpha = 128;
constexpr float kChainOffset = -30;
constexpr float kStarInterval = 0.7f;
constexpr int kStarTimer = 1;
constexpr float kItemX = 60;
constexpr float kStarX = 60, kStarStep = 25, kStarY = -26;
constexpr float kScoreX = -8, kScoreY = -26;
constexpr float kJewelIconX = -16, kJewelLabelX = 54, kJewelY = 4;
constexpr int kLabelSize = 16;
constexpr float kTooltipX = 120, kTooltipY = 160;
}  // namespace victory

template <typename Callback>
CVictoryDialog<Callback>::CVictoryDialog(const char* panel, const Reward& reward, int score, int stars,
                                         eng::Node* parent, Callback callback)
    : Base(panel, parent, callback, "ok", nullptr, victory::kDimAlpha, victory::kChainOffset),
      m_stars(stars < 0 ? 0 : stars > kMaxStars ? kMaxStars : stars) {
    const float w = PanelW(), h = PanelH();
    if (reward.item != 0) ShowItem(reward.item);
    if (m_stars > 0) {
        CTimerMgr::Instance().addTimer(this, victory::kStarTimer, victory::kStarInterval);
        onTime(victory::kStarTimer);
    }
    Base::AddLabel(std::to_string(score).c_str(), {w / 2 + victory::kScoreX, h / 2 + victory::kScoreY}, true,
                   victory::kLabelSize);
    m_jewelIcon = Base::AddSprite("jewel", {w / 2 + victory::kJewelIconX, h / 2 + victory::kJewelY});
    m_jewelLabel = Base::AddLabel(std::to_string(reward.jewel).c_str(),
                                  {w / 2 + victory::kJewelLabelX, h / 2 + victory::kJewelY}, true, victory::kLabelSize);
}

template <typename Callback>
CVictoryDialog<Callback>::~CVictoryDialog() {
    CTimerMgr::Instance().delTimer(this);
    for (auto& burst : m_bursts)
        if (burst) burst->removeFromParent(true);
    m_tooltip.reset();
}

template <typename Callback>
void CVictoryDialog<Callback>::ShowItem(uint16_t id) {
    const Item* item = CItemData::Instance().GetItem(id);
    if (!item) return;
    m_item = *item;
    m_itemIcon = Base::AddSprite(m_item.filename, {0, 0});
    if (!m_itemIcon) return;
    const eng::Size size = m_itemIcon->contentSize();
    m_itemIcon->setPosition(PanelW() / 2 + victory::kItemX + size.width / 2, PanelH() / 2);
}

template <typename Callback>
void CVictoryDialog<Callback>::onTime(int) {
    if (!Base::IsShown()) return;
    if (m_starsShown < m_stars) {
        const float x = PanelW() / 2 + victory::kStarStep * (m_starsShown - 1) + victory::kStarX;
        eng::Sprite* star = Base::AddSprite("star2", {x, PanelH() / 2 + victory::kStarY});
        if (star) {
            m_bursts[static_cast<std::size_t>(m_starsShown)] = ShowExplosion(star);
            ++m_starsShown;
        } else {
            CTimerMgr::Instance().delTimer(this);
        }
        CAudio::Instance().Star();
    }
    if (m_starsShown >= m_stars) CTimerMgr::Instance().delTimer(this);
}

template <typename Callback>
eng::ParticleGeneral* CVictoryDialog<Callback>::ShowExplosion(eng::Sprite* star) {
    const eng::Point panel = Base::GetPanel()->position();
    const eng::Point at(star->position().x + panel.x - PanelW() / 2, star->position().y + panel.y - PanelH() / 2);
    return ShowStarBurst(Base::GetParent(), at);
}

template <typename Callback>
void CVictoryDialog<Callback>::OnHide() {
    CTimerMgr::Instance().delTimer(this);
    m_tooltip.reset();
}

template <typename Callback>
bool CVictoryDialog<Callback>::IsOnItem(eng::Touch* touch) const {
    if (!m_itemIcon) return false;
    const eng::Point p = TouchHelper::GetGlTouchPoint(touch);
    const eng::Point local(p.x - (msgbox::kRestX - PanelW() / 2), p.y - (msgbox::kRestY - PanelH() / 2));
    const eng::Size size = m_itemIcon->contentSize();
    const eng::Point at = m_itemIcon->position();
    return eng::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height).contains(local);
}

template <typename Callback>
bool CVictoryDialog<Callback>::touchBegan(eng::Touch* touch, eng::Event* event) {
    if (!IsOnItem(touch)) return Base::touchBegan(touch, event);
    m_tooltip.reset();  // a second finger replaces the board of the first
    m_tooltip = std::make_unique<CItemInfoBoard>(Base::GetParent(), m_item);
    m_tooltip->setPosition({victory::kTooltipX, victory::kTooltipY});
    return true;
}

template <typename Callback>
void CVictoryDialog<Callback>::touchEnded(eng::Touch*, eng::Event*) {
    m_tooltip.reset();
}

template <typename Callback>
void CVictoryDialog<Callback>::touchCancelled(eng::Touch*, eng::Event*) {
    m_tooltip.reset();
}
