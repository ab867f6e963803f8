// A skill button of the skill screen: the skill's pictures, its level and the selection frame.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "ui/CMenuItemFrame.h"

namespace eng {
class Sprite;
class TextLabel;
}  // namespace eng

class CSkillMenuItem : public CMenuItemFrame {
public:
    // A new autoreleased button of the frames of the skill key, showing the skill byte's level.
    static CSkillMenuItem* itemFromLevel(const char* name, int skillByte, eng::Object* target,
                                         eng::MenuHandler selector);

    // A finger on the button does not switch its picture.
    void selected() override { eng::MenuItem::selected(); }
    void unselected() override { eng::MenuItem::unselected(); }

    // 0 (locked) hides the level; 255 shows level 0; n shows level n.
    void SetLevel(int skillByte);
    // The level shown (0 before the first level; kept while locked).
    int GetLevel() const { return m_level; }
    // Whether the skill is unlocked: its level label exists and is visible.
    bool IsEnabled() const;
    // Shows or hides the selection frame, made on the first selection.
    void Select(bool on);
    // The skill key.
    std::string GetName() const { return m_name; }
    // An "Arial" label of the text on the button at point, coloured.
    eng::TextLabel* AddLabel(const char* text, int size, const eng::Point& point, const eng::Color3& colour);
    // A sprite of frameName.png on the button at point.
    eng::Sprite* AddSprite(const char* frameName, const eng::Point& point);

    // The level label, or null before the first level is shown.
    eng::TextLabel* GetLevelLabel() const { return m_levelLabel; }
    // The selection frame, or null before the first selection.
    eng::Sprite* GetSelectFrame() const { return m_selectFrame; }

private:
    CSkillMenuItem(const char* name, int skillByte, eng::Object* target, eng::MenuHandler selector);

    int m_level = 0;
    eng::TextLabel* m_levelLabel = nullptr;
    eng::Sprite* m_selectFrame = nullptr;
    std::string m_name;
};
