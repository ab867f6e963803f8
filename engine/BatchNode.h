// A node whose sprite children share one texture.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace eng {

/// Groups sprites drawn from one image; a child on another texture is kept and counted.
class BatchNode : public Node {
public:
    /// An autoreleased batch node on an image file; null when it cannot be read.
    static BatchNode* create(const std::string& fileName);
    /// A batch node on a texture.
    explicit BatchNode(Texture* texture) : texture_(texture) {}

    /// The shared texture.
    Texture* texture() const { return texture_.get(); }
    /// Adds a child like any node and records a texture mismatch of a sprite child.
    void addChild(Node* child, int z = 0, int tag = -1) override;
    /// How many children were added on another texture.
    std::size_t mismatchCount() const { return mismatches_; }

private:
    Ref<Texture> texture_;
    std::size_t mismatches_ = 0;
};

}  // namespace eng
