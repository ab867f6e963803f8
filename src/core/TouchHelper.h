// Conversions between touches, design points, the scrolled battle map and its 40-point cells.
#pragma once

#include "core/Point.h"
#include "engine/Geometry.h"

namespace eng {
class Touch;
}

class TouchHelper {
public:
    // The map's scroll offset: the map node's position on the screen ((0, 0) at start).
    static eng::Point Offset_;

    // Stores the map's scroll offset.
    static void SetOffset(eng::Point offset) { Offset_ = offset; }
    // The map's scroll offset.
    static eng::Point GetOffset() { return Offset_; }
    // The touch's location in design space (origin lower left).
    static eng::Point GetGlTouchPoint(const eng::Touch* touch);
    // Whether the touch lies strictly inside the screen less a one-point border.
    static bool TouchIsInMap(const eng::Touch* touch);
    // The cell under a point of the unscrolled grid, truncating toward zero; each coordinate kept
    // within kMaxMapSide cells of the origin.
    static Globaldef::Point ScreenConvert(eng::Point p);
    // The centre of a cell on the unscrolled grid (computed without overflow for any cell).
    static eng::Point ScreenConvert(Globaldef::Point cell);
    // The cell under a screen point on the scrolled map, rounding down; each coordinate kept
    // within kMaxMapSide cells of the origin.
    static Globaldef::Point MapConvert(eng::Point p);
    // The centre of a cell on the screen with the map scrolled.
    static eng::Point MapConvert(Globaldef::Point cell);
    // A screen point in map coordinates: the point less the offset.
    static eng::Point ScreenToMapPoint(eng::Point p);
    // The cell under the touch on the unscrolled grid.
    static Globaldef::Point GetScreenTouchPoint(const eng::Touch* touch);
    // The cell under the touch on the scrolled map.
    static Globaldef::Point GetMapTouchPoint(const eng::Touch* touch);
};
