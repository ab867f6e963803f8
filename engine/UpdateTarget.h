// The base of objects that the scheduler calls once per frame.
#pragma once

namespace eng {

/// Receives the scheduler's per-frame update while it is registered.
class UpdateTarget {
public:
    /// Leaves the scheduler, so a destroyed target is never called.
    virtual ~UpdateTarget();
    /// One frame of `dt` seconds.
    virtual void update(float dt) = 0;
};

}  // namespace eng
