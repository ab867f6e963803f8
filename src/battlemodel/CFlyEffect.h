// A drop's icon flying from an enemy to its collection point.
#pragma once

#include "battlemodel/CEffect.h"

class CFlyEffect : public CEffect {
public:
    // Moves from from to to in frames × 0.1 s; with shrink it shows as a 20 × 20 icon.
    CFlyEffect(eng::Node* parent, const char* name, eng::Point from, eng::Point to, int z, bool shrink);
    ~CFlyEffect() override {}
};
