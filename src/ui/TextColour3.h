// A description colour as the engine's colour.
#pragma once

#include "attr/TextColour.h"
#include "engine/Geometry.h"

inline eng::Color3 ToColor3(const TextColour& colour) { return {colour.r, colour.g, colour.b}; }
