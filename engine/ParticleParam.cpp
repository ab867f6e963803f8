/*
 * Gives a parameter record its defaults and checks it before an emitter is made from it; the
 * checks run in order and the first failure supplies the reason.
 */
#include "engine/ParticleParam.h"

#include <cmath>
#include <initializer_list>

namespace eng {

ParticleParam::ParticleParam()
    : startColor(MakeColor4F(0)), startColorVar(MakeColor4F(0)), endColor(MakeColor4F(0)), endColorVar(MakeColor4F(0)) {}

namespace {

bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

// Reads the float fields only, since integers have no NaN or infinity.
bool allFinite(const ParticleParam& p) {
    for (float f : {p.duration, p.emissionRate, p.life, p.startSize, p.startSizeVar, p.endSize, p.endSizeVar, p.angle,
                    p.angleVar, p.startSpin, p.startSpinVar, p.endSpin, p.endSpinVar, p.sourcePosition.x,
                    p.sourcePosition.y, p.positionVar.x, p.positionVar.y, p.radialAccel, p.tangentialAccel,
                    p.gravity.x, p.gravity.y, p.lifeVar})
        if (!std::isfinite(f)) return false;
    for (const Color4F& c : {p.startColor, p.startColorVar, p.endColor, p.endColorVar})
        for (float f : {c.r, c.g, c.b, c.a})
            if (!std::isfinite(f)) return false;
    return true;
}

}  // namespace

bool ParticleParam::isValid(std::string* why) const {
    if (emitterMode != 0 && emitterMode != 1) return fail(why, "unknown emitter mode");
    if (totalParticles < 1 || totalParticles > kMaxParticles) return fail(why, "particle count out of range");
    // Must precede the sign checks: NaN compares false, so a NaN life would slip past `life < 0`.
    if (!allFinite(*this)) return fail(why, "a value is not a finite number");
    // Of the negatives only exactly -1 passes; -0.5 fails, and 0 is accepted.
    if (duration < 0 && duration != -1.0f) return fail(why, "negative duration");
    if (life < 0 || lifeVar < 0 || emissionRate < 0) return fail(why, "negative life or emission rate");
    // A zero rate means totalParticles / life, which needs a life above zero.
    if (life == 0 && emissionRate == 0) return fail(why, "no life and no emission rate");
    return true;
}

}  // namespace eng
