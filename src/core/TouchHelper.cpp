#include "core/TouchHelper.h"

#include <cmath>

#include "core/Design.h"
#include "engine/Director.h"
#include "engine/Touch.h"

eng::Point TouchHelper::Offset_;

eng::Point TouchHelper::GetGlTouchPoint(const eng::Touch* touch) {
    return eng::Director::shared().convertToDesign(touch->location());
}

bool TouchHelper::TouchIsInMap(const eng::Touch* touch) {
    const eng::Point p = GetGlTouchPoint(touch);
    return p.x > 1 && p.x < kDesignWidth - 1 && p.y > 1 && p.y < kDesignHeight - 1;
}

Globaldef::Point TouchHelper::ScreenConvert(eng::Point p) {
    return {static_cast<int>(p.x) / kCellSize, static_cast<int>(p.y) / kCellSize};
}

eng::Point TouchHelper::ScreenConvert(Globaldef::Point cell) {
    return {static_cast<float>(cell.x * kCellSize) + kCellCentre, static_cast<float>(cell.y * kCellSize) + kCellCentre};
}

Globaldef::Point TouchHelper::MapConvert(eng::Point p) {
    const eng::Point d = p - Offset_;
    return {static_cast<int>(std::floor(d.x / kCellSize)), static_cast<int>(std::floor(d.y / kCellSize))};
}

eng::Point TouchHelper::MapConvert(Globaldef::Point cell) { return ScreenConvert(cell) + Offset_; }

eng::Point TouchHelper::ScreenToMapPoint(eng::Point p) { return p - Offset_; }

Globaldef::Point TouchHelper::GetScreenTouchPoint(const eng::Touch* touch) {
    return ScreenConvert(GetGlTouchPoint(touch));
}

Globaldef::Point TouchHelper::GetMapTouchPoint(const eng::Touch* touch) { return MapConvert(GetGlTouchPoint(touch)); }
