/*
 * Adds no update of its own; TimedAction does the timing.
 */
#include "engine/Delay.h"

namespace eng {

Delay* Delay::create(float duration) { return autoreleased(new Delay(duration)); }

}  // namespace eng
