#include "battlescene/MapScroll.h"

#include "core/Design.h"

namespace {

// The upper bounds, and the screen extents from which the map's size gives the lower bounds.
constexpr float kMaxX = 0, kMaxY = kCellSize;
constexpr float kSpanX = kDesignWidth, kSpanY = kDesignHeight - kCellSize;

// Upper bound first; a lower bound above the upper one keeps the upper.
float Clamp(float v, float low, float high) {
    if (low > high || v > high) return high;
    return v < low ? low : v;
}

}  // namespace

eng::Point ClampMapOffset(eng::Point offset, const Globaldef::Point& size) {
    return {Clamp(offset.x, kSpanX - static_cast<float>(kCellSize * size.x), kMaxX),
            Clamp(offset.y, kSpanY - static_cast<float>(kCellSize * size.y), kMaxY)};
}
