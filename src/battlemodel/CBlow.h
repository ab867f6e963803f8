// A blast that plays its frames once on a node it follows.
#pragma once

#include "battlemodel/CEffect.h"

class CBlow : public CEffect {
public:
    // Starts at start, follows target, plays its frames once at 0.1 / factor seconds each.
    CBlow(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor);
    ~CBlow() override {}

private:
    [[maybe_unused]] eng::Node* m_target;  // not retained
    [[maybe_unused]] float m_factor;  // kept with the effect; its motion already took it
};
