// Straight moves: to a point, or by an offset.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {

/// Moves the target in a straight line by `delta` over the duration.
class MoveBy : public TimedAction {
public:
    /// An autoreleased move by `delta`.
    static MoveBy* create(float duration, Point delta);
    /// The move itself, for subclasses.
    MoveBy(float duration, Point delta) : TimedAction(duration), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_;
    Point delta_;
};

/// Moves the target in a straight line to `end` over the duration.
class MoveTo : public MoveBy {
public:
    /// An autoreleased move to `end`.
    static MoveTo* create(float duration, Point end);
    /// The move itself, for subclasses.
    MoveTo(float duration, Point end) : MoveBy(duration, {}), end_(end) {}
    void startWithTarget(Node* target) override;

private:
    Point end_;
};

}  // namespace eng
