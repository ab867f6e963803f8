/*
 * Builds frame lists whose copies share the sprite frames but can grow or be cleared
 * independently.
 */
#include "engine/FrameList.h"

namespace eng {

FrameList* FrameList::create() { return autoreleased(new FrameList); }

void FrameList::append(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

FrameList* FrameList::copy() const {
    FrameList* list = create();
    list->frames_ = frames_;
    return list;
}

}  // namespace eng
