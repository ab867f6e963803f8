#include "engine/TouchDriver.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace eng {

TouchDriver::TouchDriver(TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {}

TouchDriver::TouchDriver() : TouchDriver(TouchDispatcher::shared()) {}

Point TouchDriver::toView(Point design) {
    const Director& director = Director::shared();
    const Size frame = director.frameSize(), view = director.winSize();
    const float sx = view.width > 0 ? frame.width / view.width : 1;
    const float sy = view.height > 0 ? frame.height / view.height : 1;
    return {design.x * sx, frame.height - design.y * sy};
}

void TouchDriver::began(int id, Point design) { dispatcher_.touchBegan(id, toView(design)); }
void TouchDriver::moved(int id, Point design) { dispatcher_.touchMoved(id, toView(design)); }
void TouchDriver::ended(int id, Point design) { dispatcher_.touchEnded(id, toView(design)); }
void TouchDriver::cancelled(int id, Point design) { dispatcher_.touchCancelled(id, toView(design)); }

void TouchDriver::tap(Point design) {
    began(0, design);
    ended(0, design);
}

}  // namespace eng
