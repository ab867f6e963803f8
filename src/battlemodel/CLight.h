// A beam stretched from an attacker to its target.
#pragma once

#include "battlemodel/CEffect.h"

class CLight : public CEffect {
public:
    // Stretches from attacker's place to target for 0.2 / factor seconds; ends after its frames.
    CLight(eng::Node* parent, const char* name, eng::Node* attacker, eng::Node* target, int z, float factor);
    ~CLight() override {}

private:
    [[maybe_unused]] float m_factor;  // kept with the effect; its motion already took it
};
