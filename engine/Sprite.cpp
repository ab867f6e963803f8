/*
 * Fills a node with a texture, a rectangle and, on the frame routes, the frame itself, and sizes
 * the node to match. The create functions look the picture up first and build a sprite only once
 * it exists, while the init functions leave the sprite unchanged on failure. Frame routes end in
 * setDisplayFrame and texture routes in setTextureRect.
 */
#include "engine/Sprite.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() { return autoreleased(new Sprite); }

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* s = create();
    s->initWithFrame(frame);
    return s;
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    return createWithFrame(SpriteFrameCache::shared().find(name));
}

Sprite* Sprite::createWithFile(const std::string& fileName) {
    Texture* texture = TextureCache::shared().addImage(fileName);
    if (!texture) return nullptr;
    Sprite* s = create();
    s->initWithTexture(texture, Rect(0, 0, texture->pixelSize().width, texture->pixelSize().height));
    return s;
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithFrameName(const std::string& name) { return initWithFrame(SpriteFrameCache::shared().find(name)); }

bool Sprite::initWithFile(const std::string& fileName) {
    Texture* texture = TextureCache::shared().addImage(fileName);
    return texture && initWithTexture(texture, Rect(0, 0, texture->pixelSize().width, texture->pixelSize().height));
}

bool Sprite::initWithTexture(Texture* texture, Rect rect) {
    if (!texture) return false;
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holding the frame also keeps it in the cache through removeUnusedFrames, which drops only
    // frames that the cache alone refers to.
    frame_ = frame;
    texture_ = frame->texture();
    rect_ = frame->rect();
    // The original size, not the rectangle's, so a trimmed picture keeps its full extent for
    // anchoring: a 30 by 40 cut of a 64 by 64 picture still measures 64 by 64.
    setContentSize(frame->originalSize());
}

void Sprite::clearDisplayFrame() {
    frame_ = nullptr;
    texture_ = nullptr;
    rect_ = Rect();
    setContentSize(Size());
}

void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

}  // namespace eng
