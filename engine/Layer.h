// A full-screen container node inside a scene.
#pragma once

#include "engine/Node.h"

namespace eng {

/// A node that covers the design size and ignores its anchor; touch-enabled layers derive from it.
class Layer : public Node {
public:
    Layer();
    /// An autoreleased empty layer.
    static Layer* create();
};

}  // namespace eng
