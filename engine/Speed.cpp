/*
 * Scales each frame's time before passing it on; the inner action begins with this one and is
 * ended with it if still active.
 */
#include "engine/Speed.h"

namespace eng {

Speed* Speed::create(Action* inner, float rate) { return inner ? autoreleased(new Speed(inner, rate)) : nullptr; }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->begin(target);
}

void Speed::step(float dt) { inner_->advance(dt * rate_); }

void Speed::stop() {
    if (inner_->isActive()) inner_->end();
}

}  // namespace eng
