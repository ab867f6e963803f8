// A projectile that flies straight to its target, turning towards it.
#pragma once

#include "battlemodel/CEffect.h"

class CArrow : public CEffect {
public:
    // Flies from start to target's place in 0.2 / factor seconds, then ends.
    CArrow(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor);
    ~CArrow() override {}
    // A second short flight to the target; nothing starts it.
    void OnEndMove();

private:
    eng::Node* m_target;
    [[maybe_unused]] float m_factor;  // kept with the effect; its motion already took it
};
