// The 49-word parameter record from which a general quad emitter is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Color4F.h"
#include "engine/Geometry.h"

namespace eng {

/// 49 four-byte words (196 bytes); the comments give each word's number and its role in the emitter.
struct ParticleParam {
    int32_t emitterMode = 0;        ///< 0: 0 gravity mode, 1 radius mode
    float duration = -1.0f;         ///< 1: seconds of emission; -1 emits for ever
    int32_t totalParticles = 0;     ///< 2: the most particles alive at once
    float emissionRate = 0;         ///< 3: particles a second; 0 means totalParticles / life
    float life = 0;                 ///< 4: seconds a particle lives
    float startSize = 0;            ///< 5: size in pixels at birth
    float startSizeVar = 0;         ///< 6: its variance
    float endSize = 0;              ///< 7: size in pixels at death
    float endSizeVar = 0;           ///< 8: its variance
    float angle = 0;                ///< 9: direction of emission in degrees
    float angleVar = 0;             ///< 10: its variance
    float startSpin = 0;            ///< 11: spin in degrees at birth
    float startSpinVar = 0;         ///< 12: its variance
    float endSpin = 0;              ///< 13: spin in degrees at death
    float endSpinVar = 0;           ///< 14: its variance
    Color4F startColor;             ///< 15-18: colour at birth
    Color4F startColorVar;          ///< 19-22: its variance
    Color4F endColor;               ///< 23-26: colour at death
    Color4F endColorVar;            ///< 27-30: its variance
    Point sourcePosition;           ///< 31-32: where particles are born, relative to the emitter
    Point positionVar;              ///< 33-34: its variance
    int32_t speed = 0;              ///< 35: pixels a second at birth
    int32_t speedVar = 0;           ///< 36: its variance
    float radialAccel = 0;          ///< 37: acceleration away from the source
    float tangentialAccel = 0;      ///< 38: acceleration around the source
    Point gravity;                  ///< 39-40: acceleration in gravity mode
    float lifeVar = 0;              ///< 41: variance of life
    int32_t reserved[7] = {};       ///< 42-48: unused

    /// Every word at its default: duration -1, the colours MakeColor4F(0), everything else 0.
    ParticleParam();

    /// Whether an emitter can be made from the record; if not, `why` says what is wrong.
    bool isValid(std::string* why = nullptr) const;
};

/// The most particles an emitter accepts.
constexpr int32_t kMaxParticles = 10000;

static_assert(sizeof(ParticleParam) == 196, "the record is 49 words");
static_assert(offsetof(ParticleParam, startColor) == 60, "colour 1 is word 15");
static_assert(offsetof(ParticleParam, sourcePosition) == 124, "the first point is word 31");
static_assert(offsetof(ParticleParam, speed) == 140, "word 35");
static_assert(offsetof(ParticleParam, gravity) == 156, "word 39");

}  // namespace eng
