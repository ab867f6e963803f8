// A rocket: a low arc to its target with its own frames looping, then an explosion on it.
#pragma once

#include "battlemodel/CEffect.h"

class CMissile : public CEffect {
public:
    // Flies an arc from start to target's place in 0.2 / factor seconds, turning towards it.
    CMissile(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor);
    ~CMissile() override {}
    // The flight is over: the "bombeffect" frames play once on the target, then the end.
    void OnEndMove();

private:
    eng::Node* m_target;
    float m_factor;
};
