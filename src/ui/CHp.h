// The hit-point bar that floats over its target, shrinks with damage and regenerates.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class CHp {
public:
    // A full bar of `hp` points on `parent`, following `target` at `offset`; regen is per 10000 of max a second.
    CHp(eng::Node* parent, eng::Node* target, const eng::Point& offset, int hp, int regen);
    // Takes the bar off its parent.
    virtual ~CHp();
    CHp(const CHp&) = delete;
    CHp& operator=(const CHp&) = delete;

    // Loses `damage` points (never below 0), redraws and returns the points left.
    int Hurt(int damage);
    // Regenerates for `seconds`, in whole points, carrying fractions over.
    void Heal(float seconds);
    // Redraws the bar for the current points: cut from the right, hidden at 0.
    void Update();
    // The current points.
    int GetHp() const { return m_hp; }
    // Reorders the bar picture in its parent.
    void SetZOrder(int z);
    // The bar picture.
    eng::Sprite* GetSprite() const { return m_bar.get(); }

private:
    eng::Node* m_parent;
    eng::Ref<eng::Sprite> m_bar;
    eng::Point m_offset;
    eng::Rect m_full;
    int m_hp;
    int m_max;
    int m_regen;
    eng::Point m_anchorOffset;
    float m_healRemainder = 0;
};
