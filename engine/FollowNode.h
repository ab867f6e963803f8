// Keeps the target at another node's place plus an offset.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng {

/// Each step puts the target at the followed node's position plus `offset` (through world
/// space, so the two may have different parents). It holds no reference to the followed node
/// and is done once that node is destroyed.
class FollowNode : public Action {
public:
    /// An autoreleased follow of `followed` (null is done at once).
    static FollowNode* create(Node* followed, Point offset = {});
    /// The follow itself, for subclasses.
    FollowNode(Node* followed, Point offset) : followed_(followed), offset_(offset) {}

    void step(float dt) override;
    bool isDone() const override;
    /// The followed node, or null once it is gone.
    Node* followed() const { return followed_.get(); }

private:
    WeakRef<Node> followed_;
    Point offset_;
};

}  // namespace eng
