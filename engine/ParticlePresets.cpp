#include "engine/ParticlePresets.h"

#include "engine/Director.h"

namespace eng {

namespace {

// Falls for ever from a line 480 points wide centred on the emitter, in white that fades out.
ParticleParam weather(int32_t particles, float life, float rate) {
    ParticleParam p;
    p.duration = -1;
    p.totalParticles = particles;
    p.life = life;
    p.lifeVar = life / 3;
    p.emissionRate = rate;
    p.angle = -90;
    p.angleVar = 5;
    p.positionVar = {Director::kDefaultDesignSize.width / 2, 0};
    p.startColor = {1, 1, 1, 1};
    p.endColor = {1, 1, 1, 0};
    return p;
}

}  // namespace

ParticleParam snowParams() {
    ParticleParam p = weather(700, 45, 10);
    p.speed = 5;
    p.speedVar = 1;
    p.gravity = {0, -1};
    p.startSize = p.endSize = 10;
    p.startSizeVar = p.endSizeVar = 5;
    return p;
}

ParticleParam rainParams() {
    ParticleParam p = weather(1000, 4.5f, 20);
    p.speed = 130;
    p.speedVar = 30;
    p.gravity = {10, -10};
    p.startSize = p.endSize = 4;
    p.startSizeVar = p.endSizeVar = 2;
    return p;
}

}  // namespace eng
