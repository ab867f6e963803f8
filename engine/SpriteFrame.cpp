/*
 * Pairs the plain constructor with autorelease, leaving the size fallback to the constructor.
 */
#include "engine/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, Size originalSize, bool rotated) {
    return autoreleased(new SpriteFrame(texture, rect, originalSize, rotated));
}

}  // namespace eng
