// The root of a screen's node tree.
#pragma once

#include <cstddef>

#include "engine/Node.h"

namespace eng {

/// A node the director runs; it covers the design size and ignores its anchor.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    /// An autoreleased empty scene.
    static Scene* create();
    /// The number of scenes alive in the process (built and not yet destroyed).
    static std::size_t liveCount() { return live_; }

private:
    static std::size_t live_;
};

}  // namespace eng
