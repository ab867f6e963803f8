// A mark drawn inside a unit's sprite for a while (freeze and burn).
#pragma once

#include "battlemodel/CEffect.h"
#include "engine/Speed.h"

class CBodyEffect : public CEffect {
public:
    // A child of target at its centre, at opacity 180, for about duration seconds at factor.
    CBodyEffect(eng::Node* target, const char* name, int z, float duration, float factor);
    ~CBodyEffect() override {}
    // The mark's frames follow the new game-speed factor.
    void SetAcc(float factor) override;

private:
    eng::Ref<eng::Speed> m_speed;
};
