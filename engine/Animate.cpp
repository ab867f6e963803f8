/*
 * Plays a list of frames on a sprite by mapping the progress of a timed action to a frame index.
 * The animation is read again on each run and step, so a replaced list takes effect while playing.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace eng {

Animation* Animation::create(FrameList* frames, float delayPerFrame) { return autoreleased(new Animation(frames, delayPerFrame)); }

Animation::Animation(FrameList* frames, float delayPerFrame)
    : frames_(frames ? frames : autoreleased(new FrameList)), delay_(delayPerFrame < 0 ? 0 : delayPerFrame) {}

void Animation::setFrames(FrameList* frames) { frames_ = frames ? frames : autoreleased(new FrameList); }

Animate* Animate::create(Animation* animation) { return animation ? autoreleased(new Animate(animation)) : nullptr; }

Animate* Animate::create(FrameList* frames, float delayPerFrame) { return create(Animation::create(frames, delayPerFrame)); }

void Animate::startWithTarget(Node* target) {
    // The list may have changed since construction or the last run, so the length is taken afresh.
    setDuration(animation_->duration());
    TimedAction::startWithTarget(target);
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    FrameList* frames = animation_->frames();
    const std::size_t n = frames->count();
    // Besides skipping targets that are not sprites, this keeps n - 1 below from wrapping around
    // on an empty list.
    if (!sprite || n == 0) return;
    // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, which is cut to the last index, 3.
    const auto index = std::min(n - 1, static_cast<std::size_t>(std::floor(std::max(0.0f, t) * float(n))));
    SpriteFrame* frame = frames->get(index);
    if (!sprite->isFrameDisplayed(frame)) sprite->setDisplayFrame(frame);
}

}  // namespace eng
