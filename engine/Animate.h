// Frame animation: a frame list with a delay per frame, and the action that plays it.
#pragma once

#include "engine/Action.h"
#include "engine/FrameList.h"
#include "engine/Ref.h"

namespace eng {

/// A frame list and the time each frame shows; the list may be replaced at any time.
class Animation : public Object {
public:
    /// An autoreleased animation of `frames` (null gives an empty list).
    static Animation* create(FrameList* frames, float delayPerFrame);
    /// The animation itself, for in-place use; `create` is the autoreleased form.
    Animation(FrameList* frames, float delayPerFrame);
    /// The frames played now (never null).
    FrameList* frames() const { return frames_.get(); }
    /// Replaces the list; a running Animate shows frames of the new list from its next step.
    void setFrames(FrameList* frames);
    /// Seconds each frame shows.
    float delayPerFrame() const { return delay_; }
    /// The frame count × the delay.
    float duration() const { return delay_ * float(frames_->count()); }

private:
    Ref<FrameList> frames_;
    float delay_;
};

/// Plays an animation on a sprite: at progress t it shows frame min(n − 1, floor(t·n)) of the
/// animation's current list; it leaves the last frame shown.
class Animate : public TimedAction {
public:
    /// An autoreleased animate of an animation (null gives null).
    static Animate* create(Animation* animation);
    /// An autoreleased animate of a frame list with a delay per frame.
    static Animate* create(FrameList* frames, float delayPerFrame);
    /// An animate of a non-null animation.
    explicit Animate(Animation* animation) : TimedAction(animation->duration()), animation_(animation) {}

    /// Takes the duration of the animation's current list for this run.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    /// The animation played.
    Animation* animation() const { return animation_.get(); }

private:
    Ref<Animation> animation_;
};

}  // namespace eng
