// The root of a screen's node tree.
#pragma once

#include "engine/Node.h"

namespace eng {

/// A node the director runs; it covers the design size and ignores its anchor.
class Scene : public Node {
public:
    Scene();
    /// An autoreleased empty scene.
    static Scene* create();
};

}  // namespace eng
