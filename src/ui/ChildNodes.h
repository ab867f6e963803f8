// The usual children of a screen or a button: a sprite of a named frame, an "Arial" label, a framed button.
#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace eng {
class Menu;
class Node;
class Sprite;
class TextLabel;
}  // namespace eng
class CMenuItemFrame;

// A sprite of the frame manager's frame of that name (null for none) added to parent at z and placed
// at point; null when the frame is missing.
eng::Sprite* AddFrameSprite(eng::Node* parent, const char* name, const eng::Point& point, int z = 0);
// An "Arial" label of text (null for none) in that size added to parent at z, placed at point, coloured.
eng::TextLabel* AddArialLabel(eng::Node* parent, const char* text, int size, const eng::Point& point,
                              const eng::Color3& colour, int z = 0);
// A framed button of the frames of name with that many states, calling the selector on the target, added to
// menu and placed at point.
CMenuItemFrame* AddFrameButton(eng::Menu* menu, const char* name, eng::Object* target, eng::MenuHandler selector,
                               const eng::Point& point, int states);
