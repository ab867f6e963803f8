/*
 * Builds a short particle effect from a fixed parameter record: a new emitter gets its texture and
 * position before it joins the parent.
 */
#include "battlescene/StarBurst.h"

#include "engine/Node.h"
#include "engine/TextureCache.h"

namespace {

constexpr int kBurstZ = 10;
constexpr const char* kBurstTexture = "star.png";

}  // namespace

eng::ParticleParam StarBurstParam() {
    eng::ParticleParam p;
    p.duration = 0.01f;
    p.totalParticles = 835;
    p.emissionRate = 0;
    p.life = 0.724f;
    p.startSize = 25.0f;
    p.startSizeVar = 17.0f;
    p.endSize = 9.0f;
    p.endSizeVar = 0;
    p.angle = 360.0f;
    p.angleVar = 360.0f;
    p.startColor = {0.36f, 0.56f, 0.89f, 1.0f};
    p.startColorVar = {0.2f, 0.2f, 0.2f, 0.5f};
    p.endColor = {0, 0.31f, 0.74f, 0.31f};
    p.endColorVar = {0, 0, 0, 0};
    p.speed = 112;
    p.speedVar = 730;
    p.radialAccel = 1.15f;
    p.tangentialAccel = 1.58f;
    return p;
}

eng::ParticleGeneral* ShowStarBurst(eng::Node* parent, const eng::Point& at) {
    // Every early return comes before addChild, so a failure leaves the parent's children
    // unchanged.
    if (!parent) return nullptr;
    eng::Texture* texture = eng::TextureCache::shared().addImage(kBurstTexture);
    if (!texture) return nullptr;
    eng::ParticleGeneral* burst = eng::ParticleGeneral::node(StarBurstParam());
    if (!burst) return nullptr;
    burst->setTexture(texture);
    burst->setPosition(at);
    // The caller gets a plain pointer to a node that now sits in the parent; CVictoryDialog keeps
    // it in a Ref so that it can remove the burst later.
    parent->addChild(burst, kBurstZ);
    return burst;
}
