// One finger on the screen: its id and where it is in view coordinates.
#pragma once

#include "engine/Geometry.h"

namespace eng {

/// A touch in view coordinates (origin top left, y down, in design points).
class Touch {
public:
    /// A touch of the finger `id` that starts at `location`.
    Touch(int id, Point location) : id_(id), location_(location), previous_(location) {}

    /// The finger's id; each finger is its own touch.
    int id() const { return id_; }
    /// Where the finger is now, in view coordinates.
    Point location() const { return location_; }
    /// Where the finger was before the last move, in view coordinates.
    Point previousLocation() const { return previous_; }
    /// Moves the finger: the current location becomes the previous one.
    void moveTo(Point location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Point location_;
    Point previous_;
};

/// The event that accompanies a touch; the headless engine carries nothing in it.
class Event {};

}  // namespace eng
