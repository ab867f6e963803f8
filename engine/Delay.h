// An action that only takes time.
#pragma once

#include "engine/Action.h"

namespace eng {

/// Does nothing for its duration (a pause inside a sequence).
class Delay : public TimedAction {
public:
    /// An autoreleased delay of `duration` seconds.
    static Delay* create(float duration);
    /// The delay itself, for subclasses.
    explicit Delay(float duration) : TimedAction(duration) {}
};

}  // namespace eng
