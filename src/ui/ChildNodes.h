// The usual children of a screen or a button: a sprite of a named frame and an "Arial" label.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
class Sprite;
class TextLabel;
}  // namespace eng

// A sprite of the frame manager's frame of that name (null for none) added to parent at z and placed
// at point; null when the frame is missing.
eng::Sprite* AddFrameSprite(eng::Node* parent, const char* name, const eng::Point& point, int z = 0);
// An "Arial" label of text (null for none) in that size added to parent at z, placed at point, coloured.
eng::TextLabel* AddArialLabel(eng::Node* parent, const char* text, int size, const eng::Point& point,
                              const eng::Color3& colour, int z = 0);
