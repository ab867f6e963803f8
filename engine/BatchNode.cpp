/*
 * Builds a node around a cached texture and counts sprites added with a different one.
 */
#include "engine/BatchNode.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace eng {

BatchNode* BatchNode::create(const std::string& fileName) {
    Texture* texture = TextureCache::shared().addImage(fileName);
    return texture ? autoreleased(new BatchNode(texture)) : nullptr;
}

void BatchNode::addChild(Node* child, int z, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // Checked before the base call, while parent() still shows whether the sprite was already
    // attached.
    if (sprite && !sprite->parent() && sprite->texture() != texture_.get()) ++mismatches_;
    Node::addChild(child, z, tag);
}

}  // namespace eng
