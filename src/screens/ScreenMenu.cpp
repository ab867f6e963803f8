/*
 * Builds a screen's buttons in two steps: the menu is created on the scene first, then handed in
 * for each button, whose point is set within that menu.
 */
#include "screens/ScreenMenu.h"

#include "engine/Menu.h"
#include "ui/CMenuItemFrame.h"

eng::Menu* AddScreenMenu(eng::Node* scene, eng::Point origin) {
    eng::Menu* menu = eng::Menu::create();
    scene->addChild(menu, 1);
    menu->setPosition(origin);
    return menu;
}

CMenuItemFrame* AddScreenButton(eng::Menu* menu, const char* name, eng::Object* target, eng::MenuHandler handler,
                                eng::Point point) {
    CMenuItemFrame* item = CMenuItemFrame::itemFromNormalFrame(name, target, handler, 3);
    menu->addChild(item, 0);
    item->setPosition(point);
    return item;
}
