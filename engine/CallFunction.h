// An instant action that calls a function.
#pragma once

#include <functional>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace eng {

/// Calls its function once per run, when it is reached (zero length).
class CallFunction : public TimedAction {
public:
    /// An autoreleased call of `fn`.
    static CallFunction* create(std::function<void()> fn);
    /// The call itself, for subclasses.
    explicit CallFunction(std::function<void()> fn) : TimedAction(0), fn_(std::move(fn)) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::function<void()> fn_;
    bool called_ = false;
};

}  // namespace eng
