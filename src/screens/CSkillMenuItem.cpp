/*
 * Shows one skill as a button whose level label also records whether the skill is unlocked.
 * SetLevel turns the skill byte into a level and a visible or hidden label, and IsEnabled reads
 * the answer back from that label. The label and the selection frame are made when first needed
 * and afterwards only shown or hidden.
 */
#include "screens/CSkillMenuItem.h"

#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "state/CGameData.h"
#include "ui/ChildNodes.h"

namespace {
constexpr int kStates = 3;
constexpr float kScale = 0.9f;
constexpr int kLevelFontSize = 12;
constexpr float kLevelInset = 12;  // the level stands this far left of the middle
constexpr float kLevelY = 9;
const eng::Color3 kLevelColour{255, 255, 0};
}  // namespace

CSkillMenuItem* CSkillMenuItem::itemFromLevel(const char* name, int skillByte, eng::Object* target,
                                              eng::MenuHandler selector) {
    return eng::autoreleased(new CSkillMenuItem(name, skillByte, target, selector));
}

CSkillMenuItem::CSkillMenuItem(const char* name, int skillByte, eng::Object* target, eng::MenuHandler selector)
    : CMenuItemFrame(name, target, selector, kStates), m_name(name ? name : "") {
    SetLevel(skillByte);
    setScale(kScale);
}

void CSkillMenuItem::SetLevel(int skillByte) {
    // Returns before m_level is touched: after byte 3, byte 0 hides the label but GetLevel still
    // gives 3.
    if (skillByte == 0) {
        if (m_levelLabel) m_levelLabel->setVisible(false);
        return;
    }
    // An unlocked skill without levels has its own byte value, so it shows 0 and its next level is
    // 1.
    m_level = skillByte == CGameData::kUnlocked ? 0 : skillByte;
    const std::string text = std::to_string(m_level);
    if (m_levelLabel) {
        m_levelLabel->setVisible(true);
        m_levelLabel->setString(text);
        return;
    }
    const float w = GetRect().size.width;
    m_levelLabel = AddLabel(text.c_str(), kLevelFontSize, {w / 2 - kLevelInset, kLevelY}, kLevelColour);
}

// The label's visibility is the lock state itself, so hiding the label for another reason would
// lock the button.
bool CSkillMenuItem::IsEnabled() const { return m_levelLabel && m_levelLabel->isVisible(); }

void CSkillMenuItem::Select(bool on) {
    if (m_selectFrame) {
        m_selectFrame->setVisible(on);
        return;
    }
    // Deselecting a button that was never selected makes no frame.
    if (!on) return;
    const eng::Size size = GetRect().size;
    m_selectFrame = AddSprite("skillframe", {size.width / 2, size.height / 2});
}

eng::TextLabel* CSkillMenuItem::AddLabel(const char* text, int size, const eng::Point& point,
                                         const eng::Color3& colour) {
    return AddArialLabel(this, text, size, point, colour);
}

eng::Sprite* CSkillMenuItem::AddSprite(const char* frameName, const eng::Point& point) {
    return AddFrameSprite(this, frameName, point);
}
