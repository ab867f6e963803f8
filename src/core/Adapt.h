// Design-to-screen conversions of the 480 x 320 design space (the screen is the design space).
#pragma once

#include "engine/Geometry.h"

// A design x on the screen.
inline float AdaptX(float x) { return x * 480 / 480; }
// A design y on the screen.
inline float AdaptY(float y) { return y * 320 / 320; }
// A design point on the screen.
inline eng::Point AdaptPoint(eng::Point p) { return {AdaptX(p.x), AdaptY(p.y)}; }
