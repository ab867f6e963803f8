/*
 * Plays a picture once at a fixed place, sharing half a second among its frames, and then ends.
 */
#include "battlemodel/CMagicEffect.h"

#include "engine/Sequence.h"

CMagicEffect::CMagicEffect(eng::Node* parent, const char* name, eng::Point position, int z,
                           CEffectCallBack* callback, unsigned id)
    : CEffect(parent, name, position, z, callback, id) {
    const int n = FrameCount();
    // Without frames it ends here, before 0.5 / n would divide by 0. Ten frames get 0.05 s each.
    if (n == 0) {
        EndEmpty();
        return;
    }
    m_sprite->runAction(eng::Sequence::create({PlayOnce(static_cast<float>(0.5 / n)), EndStep()}));
    m_sprite->setOpacity(225);
}
