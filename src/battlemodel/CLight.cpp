/*
 * Plays the beam's frames once while a second action stretches the sprite from the attacker's
 * place to the target.
 */
#include "battlemodel/CLight.h"

#include "engine/Sequence.h"
#include "engine/StretchTo.h"

CLight::CLight(eng::Node* parent, const char* name, eng::Node* attacker, eng::Node* target, int z, float factor)
    : CEffect(parent, name, eng::Point(), z), m_factor(factor) {
    const eng::Point from = PlaceOf(attacker);
    m_sprite->setPosition(from);
    const float d = 0.2f / factor;
    const int n = FrameCount();
    // At factor 1, five frames get 0.2 / 4 = 0.05 s each; fewer than two get the full 0.2 s, which
    // avoids dividing by 0.
    m_sprite->runAction(eng::Sequence::create({PlayOnce(n >= 2 ? d / static_cast<float>(n - 1) : d), EndStep()}));
    m_sprite->runAction(eng::StretchTo::create(d, from, target));
}
