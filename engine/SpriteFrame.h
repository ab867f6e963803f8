// A picture inside a texture: the texture, its rectangle and its original size.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace eng {

/// One frame of a sprite sheet (or a whole image).
class SpriteFrame : public Object {
public:
    /// An autoreleased frame; an empty original size means the rectangle's size.
    static SpriteFrame* create(Texture* texture, Rect rect, Size originalSize = {}, bool rotated = false);
    /// The frame itself, for in-place use; `create` is the autoreleased form.
    SpriteFrame(Texture* texture, Rect rect, Size originalSize, bool rotated)
        : texture_(texture), rect_(rect), original_(originalSize == Size() ? rect.size : originalSize), rotated_(rotated) {}

    /// The texture the frame lies in (may be null for frames made in code).
    Texture* texture() const { return texture_.get(); }
    /// The frame's rectangle in the texture, in pixels.
    Rect rect() const { return rect_; }
    /// The untrimmed size of the picture.
    Size originalSize() const { return original_; }
    /// Whether the sheet stores the picture turned by 90 degrees.
    bool isRotated() const { return rotated_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    Size original_;
    bool rotated_;
};

}  // namespace eng
