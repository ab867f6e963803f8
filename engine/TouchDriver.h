// Injects touches at design-space points, for tests and scripted hosts.
#pragma once

#include "engine/Geometry.h"

namespace eng {

class TouchDispatcher;

/// Feeds a dispatcher with touches given in design space (origin bottom left), through the director's view.
class TouchDriver {
public:
    /// Drives `dispatcher`.
    explicit TouchDriver(TouchDispatcher& dispatcher);
    /// Drives the shared dispatcher.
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

    /// The view location (origin top left, y down) that the director converts back to a design point.
    static Point toView(Point design);

private:
    TouchDispatcher& dispatcher_;
};

}  // namespace eng
