/*
 * Builds emitters from a parameter record and tracks their time: creation validates the record,
 * restarts the clocks and schedules the per-frame update, which advances the clocks and ends a
 * finite emission.
 */
#include "engine/ParticleEmitter.h"

#include "engine/ParticlePresets.h"

namespace eng {

namespace {

template <class Emitter>
Emitter* made(const ParticleParam& params) {
    auto* emitter = new Emitter;
    if (!emitter->initWithParams(params)) {
        // Drops the creator's reference, the only one so far, which deletes the rejected emitter.
        emitter->release();
        return nullptr;
    }
    return autoreleased(emitter);
}

}  // namespace

ParticleEmitter* ParticleEmitter::create(const ParticleParam& params) { return made<ParticleEmitter>(params); }

bool ParticleEmitter::initWithParams(const ParticleParam& params) {
    if (!params.isValid()) return false;
    params_ = params;
    resetSystem();
    scheduleUpdate();
    return true;
}

void ParticleEmitter::resetSystem() {
    elapsed_ = age_ = 0;
    active_ = true;
}

void ParticleEmitter::update(float dt) {
    // Runs before the activity test so age outlasts the emission: with duration 2, life 1 and
    // lifeVar 0.5 it stops growing just past 3.5.
    if (age_ <= elapsed_ + params_.life + params_.lifeVar) age_ += dt;
    if (!active_) return;
    elapsed_ += dt;
    if (params_.duration >= 0 && elapsed_ >= params_.duration) active_ = false;
}

SnowEmitter* SnowEmitter::create() { return made<SnowEmitter>(snowParams()); }

RainEmitter* RainEmitter::create() { return made<RainEmitter>(rainParams()); }

ParticleGeneral* ParticleGeneral::node(const ParticleParam& params) { return made<ParticleGeneral>(params); }

}  // namespace eng
