#include "core/TouchHelper.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Touch.h"

namespace {
constexpr int kCell = 40;
constexpr float kCentre = 20.0f;
}  // namespace

eng::Point TouchHelper::Offset_;

eng::Point TouchHelper::GetGlTouchPoint(const eng::Touch* touch) {
    return eng::Director::shared().convertToDesign(touch->location());
}

bool TouchHelper::TouchIsInMap(const eng::Touch* touch) {
    const eng::Point p = GetGlTouchPoint(touch);
    return p.x > 1 && p.x < 479 && p.y > 1 && p.y < 319;
}

Globaldef::Point TouchHelper::ScreenConvert(eng::Point p) {
    return {static_cast<int>(p.x) / kCell, static_cast<int>(p.y) / kCell};
}

eng::Point TouchHelper::ScreenConvert(Globaldef::Point cell) {
    return {static_cast<float>(cell.x * kCell) + kCentre, static_cast<float>(cell.y * kCell) + kCentre};
}

Globaldef::Point TouchHelper::MapConvert(eng::Point p) {
    const eng::Point d = p - Offset_;
    return {static_cast<int>(std::floor(d.x / kCell)), static_cast<int>(std::floor(d.y / kCell))};
}

eng::Point TouchHelper::MapConvert(Globaldef::Point cell) { return ScreenConvert(cell) + Offset_; }

eng::Point TouchHelper::ScreenToMapPoint(eng::Point p) { return p - Offset_; }

Globaldef::Point TouchHelper::GetScreenTouchPoint(const eng::Touch* touch) {
    return ScreenConvert(GetGlTouchPoint(touch));
}

Globaldef::Point TouchHelper::GetMapTouchPoint(const eng::Touch* touch) { return MapConvert(GetGlTouchPoint(touch)); }
