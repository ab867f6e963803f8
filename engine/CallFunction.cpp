/*
 * Runs a stored function at the first update with t at 1, once per start.
 */
#include "engine/CallFunction.h"

namespace eng {

CallFunction* CallFunction::create(std::function<void()> fn) { return autoreleased(new CallFunction(std::move(fn))); }

void CallFunction::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    called_ = false;
}

void CallFunction::update(float t) {
    if (t < 1 || called_ || !fn_) return;
    // Set before the call, so a nested update cannot call again.
    called_ = true;
    Ref<CallFunction> keep(this);
    std::function<void()> fn = fn_;  // the call may destroy the action's owner
    fn();
}

}  // namespace eng
