// The parameters of the engine's ready-made weather emitters.
#pragma once

#include "engine/ParticleParam.h"

namespace eng {

/// Slow white flakes drifting down from a line across the top of the 480-point screen, for ever.
ParticleParam snowParams();
/// Fast thin drops slanting down from a line across the top of the 480-point screen, for ever.
ParticleParam rainParams();

}  // namespace eng
