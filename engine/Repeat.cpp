/*
 * Runs an inner timed action over and over on one target, either a fixed number of times by
 * mapping overall progress to passes, or endlessly by feeding it frame time. Each pass begins and
 * ends the inner action, and stopping ends one still active.
 */
#include "engine/Repeat.h"

#include <algorithm>
#include <cmath>

namespace eng {

Repeat* Repeat::create(TimedAction* inner, unsigned times) { return inner ? autoreleased(new Repeat(inner, times)) : nullptr; }

Repeat::Repeat(TimedAction* inner, unsigned times) : TimedAction(inner->duration() * times), inner_(inner), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    completed_ = 0;
}

void Repeat::update(float t) {
    // A pass met up to rounding counts as complete, so it never ends a frame late.
    const float passes = t >= 1 ? float(times_) : std::min(float(times_), t * float(times_) * (1 + 1e-6f));
    // Holds a reference until the method returns, because inner callbacks may drop the others.
    Ref<Repeat> keep(this);
    // With 3 times and t = 0.5, passes is about 1.5: one pass completes here and the next is set
    // to 0.5 below.
    while (completed_ < times_ && float(completed_ + 1) <= passes && isActive()) {
        if (!inner_->isActive()) inner_->begin(target());
        ++completed_;
        inner_->update(1);
        inner_->end();
    }
    if (completed_ >= times_ || !isActive()) return;
    if (!inner_->isActive()) inner_->begin(target());
    inner_->update(passes - float(completed_));
}

void Repeat::stop() {
    if (inner_->isActive()) inner_->end();
}

RepeatForever* RepeatForever::create(TimedAction* inner) { return inner ? autoreleased(new RepeatForever(inner)) : nullptr; }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->begin(target);
}

void RepeatForever::step(float dt) {
    Ref<RepeatForever> keep(this);
    if (!inner_->isActive()) inner_->begin(target());
    inner_->advance(dt);
    if (!isActive() || !inner_->isDone()) return;
    const float d = inner_->duration();
    float left = inner_->elapsed() - d;
    inner_->end();
    if (!isActive()) return;
    inner_->begin(target());
    // With d = 1, a surplus of 2.25 seconds carries 0.25 into the new pass; the whole passes
    // missed are not played. Zero length skips fmod, which would give NaN.
    if (d > 0) left = std::fmod(left, d);
    if (left > 0) inner_->advance(left);
}

void RepeatForever::stop() {
    if (inner_->isActive()) inner_->end();
}

}  // namespace eng
