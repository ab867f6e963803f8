// A mark that rides above a unit for a while (the angry mark).
#pragma once

#include "battlemodel/CEffect.h"
#include "engine/Speed.h"

class CHeadEffect : public CEffect {
public:
    // Follows target at offset, centred on its picture, for about duration seconds at factor.
    CHeadEffect(eng::Node* parent, const char* name, eng::Node* target, eng::Point offset, int z, float duration,
                float factor);
    ~CHeadEffect() override {}
    // The mark's frames follow the new game-speed factor.
    void SetAcc(float factor) override;

private:
    [[maybe_unused]] eng::Node* m_target;  // not retained
    eng::Ref<eng::Speed> m_speed;
};
