// A lobbed shell: a high arc to its target, then its own frames once on it.
#pragma once

#include "battlemodel/CEffect.h"

class CBezier : public CEffect {
public:
    // Flies a high arc from start to target's place in 0.4 / factor seconds.
    CBezier(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor);
    ~CBezier() override {}
    // The flight is over: its frames play once while it follows the target, then the end.
    void OnEndMove();

private:
    eng::Node* m_target;
    float m_factor;
};
