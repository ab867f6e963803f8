/*
 * Forwards scripted touches to a dispatcher held by reference, which must outlive the driver; each
 * point is flipped vertically on the way, using the director's current window height.
 */
#include "engine/TouchDriver.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace eng {

TouchDriver::TouchDriver(TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {}

TouchDriver::TouchDriver() : TouchDriver(TouchDispatcher::shared()) {}

// At height 320, design y 100 becomes view y 220.
Point TouchDriver::toView(Point design) { return {design.x, Director::shared().winSize().height - design.y}; }

void TouchDriver::began(int id, Point design) { dispatcher_.touchBegan(id, toView(design)); }
void TouchDriver::moved(int id, Point design) { dispatcher_.touchMoved(id, toView(design)); }
void TouchDriver::ended(int id, Point design) { dispatcher_.touchEnded(id, toView(design)); }
void TouchDriver::cancelled(int id, Point design) { dispatcher_.touchCancelled(id, toView(design)); }

void TouchDriver::tap(Point design) {
    began(0, design);
    ended(0, design);
}

}  // namespace eng
