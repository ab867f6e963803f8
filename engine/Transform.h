// A 2-D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#pragma once

#include "engine/Geometry.h"

namespace eng {

struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// The identity.
    static Transform identity() { return {}; }
    /// Applies the transform to a point.
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform applied after `inner` (first inner, then this).
    Transform after(const Transform& inner) const;
    /// The inverse; the identity when the transform is singular.
    Transform inverse() const;
};

}  // namespace eng
