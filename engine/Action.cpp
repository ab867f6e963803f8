/*
 * Runs the life of an action, from begin through advance to either end or abandon, and turns
 * elapsed time into progress for timed actions.
 */
#include "engine/Action.h"

#include <algorithm>

namespace eng {

void Action::begin(Node* target) {
    target_ = target;
    active_ = true;
    stepped_ = false;
    startWithTarget(target);
}

void Action::end() {
    if (!active_) return;
    // Cleared before stop, so an end called from within stop returns at once; the target stays
    // bound until stop has finished.
    active_ = false;
    stop();
    target_ = nullptr;
}

void Action::advance(float dt) {
    if (!active_) return;
    stepped_ = true;
    step(dt);
}

void Action::abandon() {
    active_ = false;
    target_ = nullptr;
    abandonInner();
}

void Action::startWithTarget(Node* target) { target_ = target; }

void TimedAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void TimedAction::step(float dt) {
    elapsed_ += dt;
    // With a duration of 2 seconds, 0.5 elapsed gives 0.25. The finishing step gives exactly 1,
    // even when rounding leaves the sum slightly short.
    update(duration_ > 0 && !isDone() ? std::min(1.0f, elapsed_ / duration_) : 1.0f);
}

}  // namespace eng
