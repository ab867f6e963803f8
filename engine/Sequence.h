// Actions one after another.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace eng {

/// Runs its steps in order: a step begins when the one before ends, leftover frame time spills
/// into the next step, a passed step gets update(1) then stop exactly once, a zero-length step
/// runs as soon as it is reached; stopping early stops only the running step.
class Sequence : public TimedAction {
public:
    /// An autoreleased sequence of the steps (null steps are skipped).
    static Sequence* create(std::initializer_list<TimedAction*> steps);
    static Sequence* create(const std::vector<TimedAction*>& steps);
    /// The sequence itself, for in-place use.
    explicit Sequence(const std::vector<TimedAction*>& steps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void abandonInner() override;
    /// The number of steps.
    std::size_t stepCount() const { return steps_.size(); }

private:
    std::vector<Ref<TimedAction>> steps_;
    std::vector<float> ends_;  // the time at which each step ends
    std::size_t cursor_ = 0;
};

}  // namespace eng
