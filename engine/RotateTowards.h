// Turns the target to face another node over a duration.
#pragma once

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng {

/// Turns the target from its starting rotation to the direction of the node (the shortest way),
/// re-aimed at the node's current place each step; a node that goes keeps the last aim.
/// Rotation 0 faces +x; rotations are clockwise degrees.
class RotateTowards : public TimedAction {
public:
    /// An autoreleased turn towards `towards` over `duration` seconds.
    static RotateTowards* create(float duration, Node* towards);
    /// The turn itself, for subclasses.
    RotateTowards(float duration, Node* towards) : TimedAction(duration), towards_(towards) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

    /// The clockwise rotation in degrees that faces from `from` to `to` (0 facing +x).
    static float angleTowards(Point from, Point to);

private:
    WeakRef<Node> towards_;
    float start_ = 0;
    float aim_ = 0;
};

}  // namespace eng
