// The burst of particles that marks a star of the result box.
#pragma once

#include "engine/Geometry.h"
#include "engine/ParticleEmitter.h"

namespace eng {
class Node;
}

// The burst's emitter record: a short blue-white spray of 835 particles.
eng::ParticleParam StarBurstParam();
// A burst textured with "star.png" at `at` on `parent` at z 10; null when the texture, the emitter or
// the parent is missing.
eng::ParticleGeneral* ShowStarBurst(eng::Node* parent, const eng::Point& at);
