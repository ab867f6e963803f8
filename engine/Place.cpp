/*
 * Puts the target at the stored point, ignoring progress; without a target nothing happens.
 */
#include "engine/Place.h"

#include "engine/Node.h"

namespace eng {

Place* Place::create(Point point) { return autoreleased(new Place(point)); }

void Place::update(float) {
    if (Node* node = target()) node->setPosition(point_);
}

}  // namespace eng
