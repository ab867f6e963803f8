// The base of every action, and the base of actions with a duration.
#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace eng {

class Node;

/// Something a node does over time. Subclasses override startWithTarget, step, update, isDone, stop.
class Action : public Object {
public:
    /// Begins a run on `target`: binds it and calls startWithTarget.
    void begin(Node* target);
    /// Ends the current run: calls stop exactly once per run (later calls do nothing).
    void end();
    /// Advances a running action by `dt` seconds and marks it stepped.
    void advance(float dt);
    /// Forgets a target that is being destroyed: the run ends without stop, also for inner actions.
    void abandon();
    /// Whether a run has begun and not yet ended.
    bool isActive() const { return active_; }
    /// Whether the current run has been stepped.
    bool hasStepped() const { return stepped_; }

    /// Resets progress for a run on the target; overrides call the base first.
    virtual void startWithTarget(Node* target);
    /// The end of a run (reached, or cut short); the base does nothing.
    virtual void stop() {}
    /// Abandons the inner actions of a container; the base has none.
    virtual void abandonInner() {}
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Shows the state at progress t (0..1); the base does nothing.
    virtual void update(float t) { (void)t; }
    /// Whether the run has reached its end.
    virtual bool isDone() const { return false; }
    /// The length in seconds; negative for actions without an end.
    virtual float duration() const { return -1; }

    /// The node the action runs on, or null when it is not running.
    Node* target() const { return target_; }
    /// A number for finding the action on its node (-1 when unset).
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The scheduler tick during which the action was last run.
    std::uint64_t startTick() const { return startTick_; }
    void setStartTick(std::uint64_t tick) { startTick_ = tick; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
    bool active_ = false;
    bool stepped_ = false;
    std::uint64_t startTick_ = 0;
};

/// An action that lasts `duration` seconds; step feeds update with the elapsed fraction.
class TimedAction : public Action {
public:
    /// An action of `duration` seconds (negative reads as 0).
    explicit TimedAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    void startWithTarget(Node* target) override;
    /// Adds dt to the elapsed time and calls update(min(1, elapsed / duration)); 1 when the duration is 0.
    void step(float dt) override;
    /// Whether the elapsed time has reached the duration (up to rounding of summed frame times).
    bool isDone() const override { return elapsed_ >= duration_ * (1 - 1e-6f); }
    float duration() const override { return duration_; }
    /// Seconds since the run began (may pass the duration by the last frame's leftover).
    float elapsed() const { return elapsed_; }

protected:
    void setDuration(float duration) { duration_ = duration < 0 ? 0 : duration; }

private:
    float duration_;
    float elapsed_ = 0;
};

}  // namespace eng
