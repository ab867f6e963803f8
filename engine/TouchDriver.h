// Injects touches at design-space points, for tests and scripted hosts.
#pragma once

#include "engine/Geometry.h"

namespace eng {

class TouchDispatcher;

/// Feeds a dispatcher with touches given in design space (origin bottom left).
class TouchDriver {
public:
    /// Drives `dispatcher` on a design space `designHeight` points high.
    explicit TouchDriver(TouchDispatcher& dispatcher, float designHeight = 320);
    /// Drives the shared dispatcher on the 320-point-high design space.
    TouchDriver();

    /// Finger `id` goes down at a design point.
    void began(int id, Point design);
    /// Finger `id` moves to a design point.
    void moved(int id, Point design);
    /// Finger `id` lifts at a design point.
    void ended(int id, Point design);
    /// Finger `id` is cancelled at a design point.
    void cancelled(int id, Point design);
    /// Finger 0 goes down and lifts at the same design point.
    void tap(Point design);

    /// The view location (origin top left, y down) of a design point.
    Point toView(Point design) const { return {design.x, designHeight_ - design.y}; }

private:
    TouchDispatcher& dispatcher_;
    float designHeight_;
};

}  // namespace eng
