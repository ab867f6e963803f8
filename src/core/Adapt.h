// Design-to-screen conversions of the 480 x 320 design space (the screen is the design space).
#pragma once

#include "core/Design.h"
#include "engine/Geometry.h"

// A design x on the screen.
inline float AdaptX(float x) { return x * kDesignWidth / kDesignWidth; }
// A design y on the screen.
inline float AdaptY(float y) { return y * kDesignHeight / kDesignHeight; }
// A design point on the screen.
inline eng::Point AdaptPoint(eng::Point p) { return {AdaptX(p.x), AdaptY(p.y)}; }
