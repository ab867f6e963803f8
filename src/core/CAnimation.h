// An animated map tile: a battle object that loops its frames at the game speed.
#pragma once

#include "core/CBase.h"

namespace eng {
class Action;
class Speed;
}  // namespace eng

class CAnimation : public CBase {
public:
    // Plays the frames of name at 0.2 s each, repeat times (-1 forever), at the game speed; z 0.
    CAnimation(eng::Node* parent, const char* name, eng::Point position, int repeat);
    // Releases its actions and stops the sprite's actions.
    ~CAnimation() override;

    // Sets the animation's rate to the current game-speed factor.
    void SetAcc(float factor) override;
    // Moves the sprite.
    void setPosition(eng::Point position);
    // The speed action that wraps the animation (null while constructing).
    eng::Speed* GetSpeedAction() const { return m_speed.get(); }

private:
    eng::Ref<eng::Speed> m_speed;
    eng::Ref<eng::Action> m_repeat;
};
