// One spell as the battle sees it: the learned level of a spell skill with its cost, range,
// damage and pictures.
#pragma once

#include <string>

#include "core/Point.h"
#include "attr/Item.h"

class CWave;

class CMagic {
public:
    // The spell of a skill type (6 flame, 7 freeze, 8 bomb) as the open save has it; its names
    // and offset are set even when it is not learned.
    explicit CMagic(int type);

    // Whether the open save has learned the spell (and the level exists).
    bool IsEnabled() const { return m_enabled; }
    // The radius in cells.
    float GetRange() const { return m_item.range.value; }
    // The energy cost.
    float GetCost() const { return m_item.hire_price.value; }
    // The cell its picture is shown on: the cell moved by the skill's offset.
    Globaldef::Point AdjustPos(const Globaldef::Point& cell) const;
    std::string GetIconName() const { return m_iconName; }
    std::string GetTextureName() const { return m_textureName; }
    // The cost as a default-formatted number (30, 12.5).
    std::string GetShowInfo() const;
    // 1 while the energy pool holds less than the cost, else 0.
    int GetShowIndex() const;
    // Takes the cost from the energy pool when it holds that much; false (nothing taken) otherwise.
    bool Pay() const;
    // Hurts every enemy of the wave within range of the cell, at most 100; pays nothing (the
    // layer takes the cost when the spell is dropped).
    void Cast(const Globaldef::Point& cell, CWave* wave) const;
    // The level's attributes (a default item when not learned).
    const Item& GetItem() const { return m_item; }
    Globaldef::Point GetOffset() const { return m_offset; }

private:
    Item m_item;
    std::string m_iconName;
    std::string m_textureName;
    bool m_enabled = false;
    Globaldef::Point m_offset;
};
