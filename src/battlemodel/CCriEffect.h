// The mark of a critical hit.
#pragma once

#include "battlemodel/CEffect.h"

class CCriEffect : public CEffect {
public:
    // Plays name's frames once at position, 0.2 s each.
    CCriEffect(eng::Node* parent, const char* name, eng::Point position, int z);
    ~CCriEffect() override {}
};
