// A spell's picture: its frames over half a second, then the spell is cast.
#pragma once

#include "battlemodel/CEffect.h"

class CMagicEffect : public CEffect {
public:
    // Plays name's frames at position over 0.5 s (opacity 225), then reports id to callback.
    CMagicEffect(eng::Node* parent, const char* name, eng::Point position, int z, CEffectCallBack* callback,
                 unsigned id);
    ~CMagicEffect() override {}
};
