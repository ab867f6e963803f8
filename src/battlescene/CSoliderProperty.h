// The upgrade dialog: the modal panel that compares a soldier's level with the one an upgrade leads
// to, offers the two branches at level 3 and upgrades through its callback until it is closed.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "battlescene/SoliderLevels.h"
#include "battlescene/UpgradeRows.h"
#include "core/CAudio.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Menu.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "rules/SoliderInfo.h"
#include "state/CGData.h"
#include "ui/CMenuItemFrame.h"
#include "ui/Help.h"

namespace upgradedlg {
constexpr int kTouchPriority = -129;  // before the menus at -128
// The panel's frame, drawn twice: the faded panel over an opaque backing.
constexpr char kPanelFrame[] = "upgradedlg.png";
constexpr int kPanelZ = 10, kMenuZ = 10, kBackingZ = -1;
constexpr unsigned char kOpacity = 196;
constexpr float kFontSize = 12;
const eng::Point kUpgradeAt{80, 28}, kCloseAt{220, 28};
const eng::Point kBranchAt[2] = {{100, 75}, {200, 75}};
const eng::Point kSingleAt{150, 75};
constexpr float kCaptionX = 17, kValueX = 105, kPairGap = 16;
constexpr float kDamageY = 190, kAirY = 175, kRangeY = 160, kSpeedY = 145, kFeeY = 130;
const eng::Point kNameAt{150, 230};
constexpr float kExtraX = 155, kExtraTop = 190, kExtraStep = 12;
}  // namespace upgradedlg

template <typename Callback>
class CSoliderProperty : public eng::Object, public eng::TouchDelegate {
public:
    using Levels = std::vector<Globaldef::SoliderInfo>;

    // The dialog for a soldier at `level` of its nine `levels` (not owned), on parent (the battle
    // layer) at the screen's centre; callback upgrades the soldier with (the dialog, the new level).
    CSoliderProperty(eng::Node* parent, Callback callback, const Levels& levels, int level);
    // Takes the panel off the parent when it is still shown.
    ~CSoliderProperty() override;

    // Claims every touch but one on a visible button while the buttons' menu follows no other
    // touch, so nothing under the dialog reacts.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // The panel, which holds the buttons.
    const eng::Node* touchNode() const override { return m_panel.get(); }
    // Hook of the closing; nothing here.
    virtual void OnHide() {}
    // "closebtn": the panel goes and the dialog waits for its soldier to delete it.
    virtual void OnButtonClose(eng::Object* sender);
    // "upgrade": the soldier takes the shown level, if the money still covers it, and pays for it.
    virtual void OnButtonUpgrade(eng::Object* sender);
    // The pictures: select the first or the second branch.
    virtual void OnButton1(eng::Object* sender);
    virtual void OnButton2(eng::Object* sender);

    // The pictures of the level or levels an upgrade leads to (the current one on a final level).
    void InitUpgradeType();
    // Selects picture i (the last one when i equals their number) and shows its figures.
    void SelectUpgrade(int i);
    // Every row again.
    void ShowData();
    void ShowDamage();
    void ShowRange();
    void ShowRate();
    void ShowName();
    void ShowPrice();
    void ShowExtra();
    // A label on the panel in "Arial" 12, its left end at position when leftAnchored; remembered.
    eng::TextLabel* AddLabel(const char* text, const eng::Point& position, const eng::Color3& colour, bool leftAnchored);
    // A value pair at position: one white value when equal, else the current one left of it in white
    // and the shown one right of it, green when greater, red when smaller.
    static void ShowIntValue(CSoliderProperty* dialog, int current, int shown, const eng::Point& position);
    static void ShowFloatValue(CSoliderProperty* dialog, float current, float shown, const eng::Point& position);

    // Whether the dialog is open (false once closed).
    bool IsShown() const { return m_shown; }
    int GetLevel() const { return m_level; }
    int GetChoice() const { return m_choice; }
    // The level whose figures are shown: the chosen next level, or the current one on a final level.
    int GetShownLevel() const;
    eng::Sprite* GetPanel() const { return m_panel.get(); }
    eng::Sprite* GetMarker() const { return m_marker; }
    CMenuItemFrame* GetUpgradeButton() const { return m_upgradeButton; }
    CMenuItemFrame* GetCloseButton() const { return m_closeButton; }
    CMenuItemFrame* GetChoiceButton(int i) const { return i == 0 ? m_choiceButton1 : i == 1 ? m_choiceButton2 : nullptr; }
    const std::vector<eng::TextLabel*>& GetLabels() const { return m_labels; }
    // Where a point given on the panel (a button's rectangle, say) shows on the screen.
    eng::Point ScreenPoint(const eng::Point& onPanel) const {
        const eng::Point origin = PanelOrigin();
        return {onPanel.x + origin.x, onPanel.y + origin.y};
    }

private:
    // While shown: the closing hook, the panel off the parent, no more touches.
    void Close();
    // The upgrade button shows while a next level exists and the money covers its price.
    void UpdateUpgradeButton();
    // A picture of level L calling selector at position.
    CMenuItemFrame* AddPicture(int level, void (CSoliderProperty::*selector)(eng::Object*), const eng::Point& at);
    // Where a touch lies on the panel.
    eng::Point PanelPoint(eng::Touch* touch) const;
    // The screen point of the panel's lower left corner: the panel stands at the screen's centre.
    eng::Point PanelOrigin() const {
        return {kDesignCentreX - m_panelRect.size.width / 2, kDesignCentreY - m_panelRect.size.height / 2};
    }
    // The price of the shown next level.
    int NextPrice() const { return Info(GetShownLevel()).price; }
    const Globaldef::SoliderInfo& Info(int level) const { return (*m_levels)[level - 1]; }
    static bool Affordable(int price) { return CGData::Instance().GetMoney() >= price; }

    std::vector<eng::TextLabel*> m_labels;
    eng::Node* m_parent;
    eng::Menu* m_menu = nullptr;
    CMenuItemFrame* m_upgradeButton = nullptr;
    CMenuItemFrame* m_closeButton = nullptr;
    CMenuItemFrame* m_choiceButton1 = nullptr;
    CMenuItemFrame* m_choiceButton2 = nullptr;
    eng::Ref<eng::Sprite> m_panel;
    eng::Sprite* m_marker = nullptr;
    Callback m_callback;
    const Levels* m_levels;
    int m_level;
    bool m_shown = true;
    int m_choice = -1;
    std::vector<eng::Point> m_choicePositions;
    eng::Rect m_panelRect;
    bool m_hasNext;
};

template <typename Callback>
CSoliderProperty<Callback>::CSoliderProperty(eng::Node* parent, Callback callback, const Levels& levels, int level)
    : m_parent(parent), m_callback(callback), m_levels(&levels), m_level(level),
      m_hasNext(SoliderLevels::HasNext(level)) {
    using namespace upgradedlg;
    eng::TouchDispatcher::shared().addDelegate(this, kTouchPriority, true);
    eng::Sprite* panel = eng::Sprite::createWithFrameName(kPanelFrame);
    m_panel = panel ? panel : eng::Sprite::create();
    m_panelRect = m_panel->textureRect();
    if (m_parent) m_parent->addChild(m_panel.get(), kPanelZ);
    m_panel->setPosition(kDesignCentreX, kDesignCentreY);
    m_panel->setOpacity(kOpacity);
    // Faded, the panel would let the map show through its figures: an opaque copy of its picture
    // lies beneath it.
    if (panel) {
        eng::Sprite* backing = eng::Sprite::createWithFrameName(kPanelFrame);
        backing->setPosition(m_panel->contentSize().width / 2, m_panel->contentSize().height / 2);
        m_panel->addChild(backing, kBackingZ);
    }
    m_upgradeButton = CMenuItemFrame::itemFromNormalFrame("upgrade", this, &CSoliderProperty::OnButtonUpgrade, 3);
    m_menu = eng::Menu::create();
    m_menu->addChild(m_upgradeButton, 0);
    m_panel->addChild(m_menu, kMenuZ);
    m_menu->setPosition(0, 0);
    m_upgradeButton->setPosition(kUpgradeAt);
    m_closeButton = CMenuItemFrame::itemFromNormalFrame("closebtn", this, &CSoliderProperty::OnButtonClose, 3);
    m_menu->addChild(m_closeButton, 0);
    m_closeButton->setPosition(kCloseAt);
    InitUpgradeType();
    SelectUpgrade(0);
}

template <typename Callback>
CSoliderProperty<Callback>::~CSoliderProperty() {
    Close();
}

template <typename Callback>
void CSoliderProperty<Callback>::Close() {
    if (!m_shown) return;
    OnHide();
    m_panel->removeFromParent(true);
    eng::TouchDispatcher::shared().removeDelegate(this);
    m_shown = false;
}

template <typename Callback>
int CSoliderProperty<Callback>::GetShownLevel() const {
    return m_hasNext ? SoliderLevels::NextLevel(m_level, m_choice < 0 ? 0 : m_choice) : m_level;
}

template <typename Callback>
void CSoliderProperty<Callback>::UpdateUpgradeButton() {
    m_upgradeButton->setVisible(m_hasNext && Affordable(NextPrice()));
}

template <typename Callback>
CMenuItemFrame* CSoliderProperty<Callback>::AddPicture(int level, void (CSoliderProperty::*selector)(eng::Object*),
                                                        const eng::Point& at) {
    const std::string name = Info(level).filename + "_l_1";
    CMenuItemFrame* picture = CMenuItemFrame::itemFromNormalFrame(name.c_str(), this, selector, 3);
    m_menu->addChild(picture, 0);
    picture->setPosition(at);
    m_choicePositions.push_back(at);
    return picture;
}

template <typename Callback>
void CSoliderProperty<Callback>::InitUpgradeType() {
    using namespace upgradedlg;
    for (CMenuItemFrame** picture : {&m_choiceButton1, &m_choiceButton2}) {
        if (*picture) m_menu->removeChild(*picture, true);
        *picture = nullptr;
    }
    m_choicePositions.clear();
    if (m_hasNext && m_level == SoliderLevels::kBranch) {
        m_choiceButton1 = AddPicture(SoliderLevels::NextLevel(m_level, 0), &CSoliderProperty::OnButton1, kBranchAt[0]);
        m_choiceButton2 = AddPicture(SoliderLevels::NextLevel(m_level, 1), &CSoliderProperty::OnButton2, kBranchAt[1]);
        return;
    }
    m_choiceButton1 = AddPicture(m_hasNext ? m_level + 1 : m_level, &CSoliderProperty::OnButton1, kSingleAt);
}

// The button follows the chosen branch's price.
template <typename Callback>
void CSoliderProperty<Callback>::SelectUpgrade(int i) {
    const int count = static_cast<int>(m_choicePositions.size());
    const int b = i == count ? i - 1 : i;
    if (b == m_choice || b < 0 || b >= count) return;
    m_choice = b;
    ShowData();
    UpdateUpgradeButton();
    if (m_marker) {
        m_marker->setPosition(m_choicePositions[b]);
        return;
    }
    m_marker = eng::Sprite::createWithFrameName("upgradechoose.png");
    if (!m_marker) return;
    m_panel->addChild(m_marker, 0);
    m_marker->setPosition(m_choicePositions[b]);
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowData() {
    for (eng::TextLabel* label : m_labels) m_panel->removeChild(label, true);
    m_labels.clear();
    ShowDamage();
    ShowRange();
    ShowRate();
    ShowName();
    ShowPrice();
    ShowExtra();
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowDamage() {
    using namespace upgradedlg;
    const Globaldef::SoliderInfo &current = Info(m_level), &shown = Info(GetShownLevel());
    AddLabel("DAMAGE(G)", {kCaptionX, kDamageY}, UpgradeRows::kWhite, true);
    ShowIntValue(this, current.physical, shown.physical, {kValueX, kDamageY});
    AddLabel("DAMAGE(A)", {kCaptionX, kAirY}, UpgradeRows::kWhite, true);
    const bool air = current.can_attack_fly;
    ShowIntValue(this, air ? current.fire : 0, air ? shown.fire : 0, {kValueX, kAirY});
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowRange() {
    using namespace upgradedlg;
    AddLabel("RANGE", {kCaptionX, kRangeY}, UpgradeRows::kWhite, true);
    ShowFloatValue(this, Info(m_level).range, Info(GetShownLevel()).range, {kValueX, kRangeY});
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowRate() {
    using namespace upgradedlg;
    AddLabel("SPEED", {kCaptionX, kSpeedY}, UpgradeRows::kWhite, true);
    ShowFloatValue(this, Info(m_level).speed, Info(GetShownLevel()).speed, {kValueX, kSpeedY});
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowName() {
    const std::string text = UpgradeRows::NameText(Info(GetShownLevel()), m_level);
    AddLabel(text.c_str(), upgradedlg::kNameAt, UpgradeRows::kWhite, false);
}

// The fee of the chosen branch.
template <typename Callback>
void CSoliderProperty<Callback>::ShowPrice() {
    using namespace upgradedlg;
    if (!m_hasNext) return;
    const int price = NextPrice();
    const eng::Color3 colour = Affordable(price) ? UpgradeRows::kWhite : UpgradeRows::kRed;
    AddLabel("FEE", {kCaptionX, kFeeY}, colour, true);
    AddLabel(Help::ToStr(price).c_str(), {kValueX, kFeeY}, colour, true);
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowExtra() {
    using namespace upgradedlg;
    float y = kExtraTop;
    for (const UpgradeRows::ExtraRow& row : UpgradeRows::Extras(Info(m_level), Info(GetShownLevel()))) {
        AddLabel(row.text.c_str(), {kExtraX, y}, row.colour, true);
        y -= kExtraStep;
    }
}

template <typename Callback>
eng::TextLabel* CSoliderProperty<Callback>::AddLabel(const char* text, const eng::Point& position,
                                                     const eng::Color3& colour, bool leftAnchored) {
    eng::TextLabel* label = eng::TextLabel::create(text ? text : "", "Arial", upgradedlg::kFontSize);
    if (leftAnchored) label->setAnchorPoint({0, 0.5f});
    label->setPosition(position);
    label->setColor(colour);
    m_panel->addChild(label, 0);
    m_labels.push_back(label);
    return label;
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowIntValue(CSoliderProperty* dialog, int current, int shown, const eng::Point& position) {
    using namespace upgradedlg;
    const eng::Color3 colour = UpgradeRows::Compare(current, shown);
    if (current == shown) {
        dialog->AddLabel(UpgradeRows::IntText(shown).c_str(), position, colour, true);
        return;
    }
    dialog->AddLabel(UpgradeRows::IntText(current).c_str(), {position.x - kPairGap, position.y}, UpgradeRows::kWhite, true);
    dialog->AddLabel(UpgradeRows::IntText(shown).c_str(), {position.x + kPairGap, position.y}, colour, true);
}

template <typename Callback>
void CSoliderProperty<Callback>::ShowFloatValue(CSoliderProperty* dialog, float current, float shown,
                                                const eng::Point& position) {
    using namespace upgradedlg;
    const eng::Color3 colour = UpgradeRows::Compare(current, shown, UpgradeRows::kFloatEpsilon);
    if (std::fabs(static_cast<double>(current) - shown) <= UpgradeRows::kFloatEpsilon) {
        dialog->AddLabel(UpgradeRows::FloatText(shown).c_str(), position, colour, true);
        return;
    }
    dialog->AddLabel(UpgradeRows::FloatText(current).c_str(), {position.x - kPairGap, position.y}, UpgradeRows::kWhite, true);
    dialog->AddLabel(UpgradeRows::FloatText(shown).c_str(), {position.x + kPairGap, position.y}, colour, true);
}

// The money may have dropped since the button showed: short of the price, nothing is charged or
// changed and the button hides.
template <typename Callback>
void CSoliderProperty<Callback>::OnButtonUpgrade(eng::Object*) {
    CAudio::Instance().ButtonClick();
    if (!m_hasNext) return;
    const int newLevel = GetShownLevel();
    if (!Affordable(Info(newLevel).price)) {
        m_upgradeButton->setVisible(false);
        return;
    }
    m_level = newLevel;
    m_callback(this, newLevel);
    m_hasNext = SoliderLevels::HasNext(newLevel);
    InitUpgradeType();
    const int previous = m_choice;
    m_choice = -1;
    SelectUpgrade(previous);
}

template <typename Callback>
void CSoliderProperty<Callback>::OnButton1(eng::Object*) {
    CAudio::Instance().ButtonClick();
    SelectUpgrade(0);
}

template <typename Callback>
void CSoliderProperty<Callback>::OnButton2(eng::Object*) {
    CAudio::Instance().ButtonClick();
    SelectUpgrade(1);
}

template <typename Callback>
void CSoliderProperty<Callback>::OnButtonClose(eng::Object*) {
    CAudio::Instance().ButtonClick();
    Close();
}

template <typename Callback>
eng::Point CSoliderProperty<Callback>::PanelPoint(eng::Touch* touch) const {
    const eng::Point p = TouchHelper::GetGlTouchPoint(touch);
    const eng::Point origin = PanelOrigin();
    return {p.x - origin.x, p.y - origin.y};
}

// A hidden button's place is the dialog's like the rest of the screen.
template <typename Callback>
bool CSoliderProperty<Callback>::touchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Point at = PanelPoint(touch);
    if (m_menu && m_menu->isTracking()) return true;  // a second finger must not fall through
    for (CMenuItemFrame* button : {m_upgradeButton, m_closeButton, m_choiceButton1, m_choiceButton2})
        if (button && button->isVisible() && button->GetRect().contains(at)) return false;
    return true;
}
