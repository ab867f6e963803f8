// A node that shows a picture: a texture rectangle or a sprite frame.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace eng {

/// A picture placed around position − anchor × size (anchor (0.5, 0.5) by default).
class Sprite : public Node {
public:
    /// A sprite without a picture, anchored at its centre.
    Sprite();

    /// An autoreleased sprite without a picture.
    static Sprite* create();
    /// An autoreleased sprite showing `frame`; null when the frame is null.
    static Sprite* createWithFrame(SpriteFrame* frame);
    /// An autoreleased sprite showing the cached frame of that name; null when there is none.
    static Sprite* createWithFrameName(const std::string& name);
    /// An autoreleased sprite showing a whole image file; null when it cannot be read.
    static Sprite* createWithFile(const std::string& fileName);

    /// In-place initialisers for subclasses; false (and nothing shown) on a missing picture.
    bool initWithFrame(SpriteFrame* frame);
    bool initWithFrameName(const std::string& name);
    bool initWithFile(const std::string& fileName);
    bool initWithTexture(Texture* texture, Rect rect);

    /// Shows a frame: its texture and rectangle, content size its original size. Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    /// Shows no picture: no frame, no texture, an empty rectangle and content size.
    void clearDisplayFrame();
    /// The frame shown last, or null.
    SpriteFrame* displayFrame() const { return frame_.get(); }
    /// Whether `frame` is the one shown.
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame_.get() == frame; }
    /// The texture shown (null without a picture).
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    /// The shown part of the texture; setting it also sets the content size.
    Rect textureRect() const { return rect_; }
    void setTextureRect(Rect rect);
    /// Whether the picture is mirrored horizontally or vertically.
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

private:
    Ref<Texture> texture_;
    Ref<SpriteFrame> frame_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
