// Drawing calls a node may make in its draw(): state switches, the colour and circles.
#pragma once

#include "engine/Geometry.h"

namespace eng {

/// Switches 2-D texturing on or off.
void setTexture2D(bool on);
/// Switches the colour array on or off.
void setColorArray(bool on);
/// Switches the texture-coordinate array on or off.
void setTexCoordArray(bool on);
/// Sets the colour of the drawing that follows.
void setDrawColor(Color4 color);
/// Draws a circle outline around `centre` (the drawing node's space), starting at `angle` radians.
void drawCircle(Point centre, float radius, float angle, int segments, bool lineToCentre);

}  // namespace eng
