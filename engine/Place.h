// An instant action that puts the target at a point.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {

/// Sets the target's position when it runs (zero length).
class Place : public TimedAction {
public:
    /// An autoreleased placement at `point`.
    static Place* create(Point point);
    /// The placement itself, for subclasses.
    explicit Place(Point point) : TimedAction(0), point_(point) {}
    void update(float t) override;

private:
    Point point_;
};

}  // namespace eng
