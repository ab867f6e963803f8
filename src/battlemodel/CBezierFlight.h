// The arcs of lobbed projectiles: control points of a Bézier flight from a start to a target.
#pragma once

#include "engine/Geometry.h"

namespace BezierFlight {

struct Curve {
    eng::Point c1, c2, end;
};

// Control points lifted by rise1 over the start and rise2 over the end, spread a third and two
// thirds of the whole-pixel distance along x.
inline Curve Arc(eng::Point s, eng::Point t, float rise1, float rise2) {
    const int dx = static_cast<int>(t.x - s.x);
    const int q1 = dx / 3, q2 = (2 * dx) / 3;
    return {{s.x + q1, s.y + rise1}, {s.x + q2, t.y + rise2}, t};
}

}  // namespace BezierFlight
