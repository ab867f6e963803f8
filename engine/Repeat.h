// Repetition of an action: a number of times, or forever.
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

namespace eng {

/// Runs its inner action `times` times in a row; each pass ends with update(1) and stop.
class Repeat : public TimedAction {
public:
    /// An autoreleased repetition (null inner gives null).
    static Repeat* create(TimedAction* inner, unsigned times);
    /// A repetition of a non-null inner action.
    Repeat(TimedAction* inner, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void abandonInner() override { inner_->abandon(); }
    TimedAction* inner() const { return inner_.get(); }

private:
    Ref<TimedAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

/// Runs its inner action again and again; never done.
class RepeatForever : public Action {
public:
    /// An autoreleased endless repetition (null inner gives null).
    static RepeatForever* create(TimedAction* inner);
    /// An endless repetition of a non-null inner action.
    explicit RepeatForever(TimedAction* inner) : inner_(inner) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    void abandonInner() override { inner_->abandon(); }
    TimedAction* inner() const { return inner_.get(); }

private:
    Ref<TimedAction> inner_;
};

}  // namespace eng
