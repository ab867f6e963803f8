// The battle map's scroll bounds.
#pragma once

#include "core/Point.h"
#include "engine/Geometry.h"

// The scroll offset kept within the bounds of a map of `size` cells: x in [480 − 40·w, 0], y in
// [280 − 40·h, 40], so the map's edge rows can be scrolled clear of the bars. On an axis where the
// map is smaller than the screen the offset stays at the upper bound.
eng::Point ClampMapOffset(eng::Point offset, const Globaldef::Point& size);
