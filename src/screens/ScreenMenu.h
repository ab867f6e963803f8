// The screens' button menu: one engine menu on the scene holding framed buttons.
#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace eng {
class Menu;
class Node;
}  // namespace eng
class CMenuItemFrame;

// A new menu added to the scene at z 1, placed at origin.
eng::Menu* AddScreenMenu(eng::Node* scene, eng::Point origin = {0, 0});
// A three-state framed button of the frames of name, calling the handler on the target, at point in the menu.
CMenuItemFrame* AddScreenButton(eng::Menu* menu, const char* name, eng::Object* target, eng::MenuHandler handler,
                                eng::Point point);
