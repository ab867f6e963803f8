// A straight shot that bursts on its target with its own frames.
#pragma once

#include "battlemodel/CEffect.h"

class CFire : public CEffect {
public:
    // Flies from start to target's place in 0.2 / factor seconds.
    CFire(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor);
    ~CFire() override {}
    // The flight is over: its frames play once while it follows the target, then the end.
    void OnEndMove();

private:
    eng::Node* m_target;
    float m_factor;
};
