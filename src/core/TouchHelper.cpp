/*
 * Turns touches into design points, and design points into grid cells and back. The Screen
 * conversions to and from cells ignore Offset_, while the Map ones subtract it to find a cell and
 * add it to place a centre, so SetOffset has to follow the map's scrolling before they are used.
 */
#include "core/TouchHelper.h"

#include <algorithm>
#include <cmath>

#include "core/Design.h"
#include "engine/Director.h"
#include "engine/TmxParser.h"
#include "engine/Touch.h"
#include "util/Truncate.h"

eng::Point TouchHelper::Offset_;

eng::Point TouchHelper::GetGlTouchPoint(const eng::Touch* touch) {
    return eng::Director::shared().convertToDesign(touch->location());
}

bool TouchHelper::TouchIsInMap(const eng::Touch* touch) {
    const eng::Point p = GetGlTouchPoint(touch);
    return p.x > 1 && p.x < kDesignWidth - 1 && p.y > 1 && p.y < kDesignHeight - 1;
}

namespace {

static_assert(kMaxMapSide == eng::TmxLimits::kMaxSide, "the largest map is the largest the engine loads");

// A cell coordinate from a whole number of cells: far points give a cell far off every map.
int CellOf(double cells) { return std::clamp(Globaldef::TruncToInt(cells), -kMaxMapSide, kMaxMapSide); }

// A cell's centre on one axis, in double precision so that no cell overflows.
float CentreOf(int cell) { return static_cast<float>(static_cast<double>(cell) * kCellSize + kCellCentre); }

}  // namespace

Globaldef::Point TouchHelper::ScreenConvert(eng::Point p) {
    // The integer division drops the rest: x = 95 gives cell 2, and both 15 and -15 give cell 0.
    return {CellOf(Globaldef::TruncToInt(p.x) / kCellSize), CellOf(Globaldef::TruncToInt(p.y) / kCellSize)};
}

eng::Point TouchHelper::ScreenConvert(Globaldef::Point cell) { return {CentreOf(cell.x), CentreOf(cell.y)}; }

Globaldef::Point TouchHelper::MapConvert(eng::Point p) {
    const eng::Point d = p - Offset_;
    // Floor keeps points left of or below the map's origin out of cell 0: with an offset of 100, x
    // = 90 gives -10 / 40 = -0.25, hence cell -1.
    return {CellOf(std::floor(d.x / kCellSize)), CellOf(std::floor(d.y / kCellSize))};
}

// Cell 2 has its centre at 2 * 40 + 20 = 100; with an offset of -30 it appears at 70.
eng::Point TouchHelper::MapConvert(Globaldef::Point cell) { return ScreenConvert(cell) + Offset_; }

eng::Point TouchHelper::ScreenToMapPoint(eng::Point p) { return p - Offset_; }

Globaldef::Point TouchHelper::GetScreenTouchPoint(const eng::Touch* touch) {
    return ScreenConvert(GetGlTouchPoint(touch));
}

Globaldef::Point TouchHelper::GetMapTouchPoint(const eng::Touch* touch) { return MapConvert(GetGlTouchPoint(touch)); }
