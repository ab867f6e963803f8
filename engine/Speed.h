// An action that runs another at a changeable rate.
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

namespace eng {

/// Steps its inner action with dt × rate; the rate may change while it runs (0 freezes it).
/// Done when the inner action is.
class Speed : public Action {
public:
    /// An autoreleased speed action (null inner gives null).
    static Speed* create(Action* inner, float rate);
    /// A speed action over a non-null inner action.
    Speed(Action* inner, float rate) : inner_(inner), rate_(rate) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    void abandonInner() override { inner_->abandon(); }
    bool isDone() const override { return inner_->isDone(); }
    /// The factor applied to each frame's time.
    float rate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }
    /// The wrapped action.
    Action* inner() const { return inner_.get(); }

private:
    Ref<Action> inner_;
    float rate_;
};

}  // namespace eng
