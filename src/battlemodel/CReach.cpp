/*
 * Looks only at start's four neighbours in the flood, so a start that is itself blocked can still
 * have a route.
 */
#include "battlemodel/CReach.h"

bool CReach::From(const Globaldef::Point& start) const {
    if (!Inside(start.x, start.y) || (start.x == m_target.x && start.y == m_target.y)) return false;
    return Reached(start.x - 1, start.y) || Reached(start.x + 1, start.y) || Reached(start.x, start.y - 1) ||
           Reached(start.x, start.y + 1);
}
