// An ordered list of sprite frames, as animations play them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace eng {

/// Sprite frames in playing order; it holds one reference to each and no empty entries.
class FrameList : public Object {
public:
    /// An autoreleased empty list.
    static FrameList* create();
    /// Appends a frame; null is ignored.
    void append(SpriteFrame* frame);
    /// The number of frames.
    std::size_t count() const { return frames_.size(); }
    /// The frame at `index`, or null when out of range.
    SpriteFrame* get(std::size_t index) const { return index < frames_.size() ? frames_[index].get() : nullptr; }
    /// An autoreleased list with the same frames.
    FrameList* copy() const;
    /// Removes every frame.
    void clear() { frames_.clear(); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
};

}  // namespace eng
