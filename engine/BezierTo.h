// A cubic Bézier move with absolute control points.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {

/// Moves the target from where it starts along the curve through `c1`, `c2` to `end`.
class BezierTo : public TimedAction {
public:
    /// An autoreleased Bézier move.
    static BezierTo* create(float duration, Point c1, Point c2, Point end);
    /// The move itself, for subclasses.
    BezierTo(float duration, Point c1, Point c2, Point end) : TimedAction(duration), c1_(c1), c2_(c2), end_(end) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point start_, c1_, c2_, end_;
};

}  // namespace eng
