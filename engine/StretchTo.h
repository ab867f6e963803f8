// Stretches a sprite from a point to a node, like a beam.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng {

/// For its duration, each step lays the target's content width from `from` to the node's
/// current place: rotated to face the node, scaled in x to the distance, its left edge at
/// `from` (whatever its anchor). A node that goes leaves the last shape.
class StretchTo : public TimedAction {
public:
    /// An autoreleased stretch from `from` to `to` over `duration` seconds.
    static StretchTo* create(float duration, Point from, Node* to);
    /// The stretch itself, for subclasses.
    StretchTo(float duration, Point from, Node* to) : TimedAction(duration), from_(from), to_(to) {}
    void update(float t) override;

private:
    Point from_;
    WeakRef<Node> to_;
};

}  // namespace eng
