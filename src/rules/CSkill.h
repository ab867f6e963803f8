// One skill: its levels, screen texts, spell pictures, cast offset and unlock hint.
#pragma once

#include <string>
#include <vector>

#include "attr/Item.h"
#include "attr/TextColour.h"
#include "core/Point.h"

class CRecord;
class CSection;

class CSkill {
public:
    // Level n (1-based), or null when there is no such level.
    const Item* GetLevel(int n) const;
    // The number of levels.
    int GetLevelCount() const { return static_cast<int>(m_levels.size()); }
    // The cell offset a spell adds to the cell it is cast on, within a map's side either way.
    Globaldef::Point GetPos() const { return m_pos; }
    // The frame name of the spell's picture.
    std::string GetTextureName() const { return m_texture; }
    // The frame name of the spell's icon.
    std::string GetIconName() const { return m_icon; }
    // The fixed description that replaces the level texts; usually empty.
    std::string GetInfo() const { return m_info; }
    // The unlock hint; empty until an unlock event sets it.
    std::string GetCondition() const { return m_condition; }
    // Sets the unlock hint.
    void SetCondition(const std::string& text) { m_condition = text; }

    // Reads the header record when the section has one; returns the first level record or null.
    const CRecord* LoadProperty(CSection* section);
    // Appends a copy of a level.
    void AddLevel(const Item& level) { m_levels.push_back(level); }

    // The text of one level of a skill of that type; "" for null.
    std::string GetDescribe(int type, const Item* level) const;
    // The skill screen's text for learned level n; colour green, or yellow when the next level is not open yet.
    std::string GetDescribe(int type, int n, TextColour& colour) const;
    // The skill screen's text without the spell forms.
    std::string GetDescribe(int n, TextColour& colour) const;

private:
    std::vector<Item> m_levels;
    std::string m_info;
    std::string m_texture;
    std::string m_icon;
    Globaldef::Point m_pos;
    std::string m_condition;
};
