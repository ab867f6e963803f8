// A quad particle emitter, headless: its parameters, texture, elapsed time and activity.
#pragma once

#include "engine/Node.h"
#include "engine/ParticleParam.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace eng {

/// Emits while active; a finite duration ends the emission, but the emitter never removes itself.
class ParticleEmitter : public Node {
public:
    /// An autoreleased emitter on the parameters; null when they are not valid.
    static ParticleEmitter* create(const ParticleParam& params);
    /// Initialises in place; false when the parameters are not valid.
    bool initWithParams(const ParticleParam& params);

    const ParticleParam& params() const { return params_; }
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    /// Seconds run since the emission (re)started.
    float elapsed() const { return elapsed_; }
    /// Seconds run since the emission (re)started, counted on after it ends while its particles live.
    float age() const { return age_; }
    /// Whether it still emits.
    bool isActive() const { return active_; }
    /// Stops the emission.
    void stopSystem() { active_ = false; }
    /// Starts the emission again from elapsed time 0.
    void resetSystem();

    /// Advances the elapsed time while the emitter runs; a finite duration then ends the emission.
    void update(float dt) override;

private:
    ParticleParam params_;
    Ref<Texture> texture_;
    float elapsed_ = 0;
    float age_ = 0;
    bool active_ = false;
};

/// The engine's snow: white flakes drifting down for ever.
class SnowEmitter : public ParticleEmitter {
public:
    /// An autoreleased snow emitter (set its texture and place it at the top of the screen).
    static SnowEmitter* create();
};

/// The engine's rain: fast drops slanting down for ever.
class RainEmitter : public ParticleEmitter {
public:
    /// An autoreleased rain emitter (set its texture and place it at the top of the screen).
    static RainEmitter* create();
};

/// The general quad emitter made from a parameter record.
class ParticleGeneral : public ParticleEmitter {
public:
    /// An autoreleased emitter initialised from the record; null when the record is not valid.
    static ParticleGeneral* node(const ParticleParam& params);
};

}  // namespace eng
