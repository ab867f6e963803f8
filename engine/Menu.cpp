/*
 * Turns one followed touch into the selection and activation of a menu item. A touch that begins
 * on an item is claimed and remembered, moves toggle that item's highlight, and the end or
 * cancellation clears the state. Touch positions are converted to design space before items are
 * tested in their own space.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace eng {

Menu::Menu() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

Menu* Menu::create() { return autoreleased(new Menu); }

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items)
        if (item) menu->addChild(item, 0);
    return menu;
}

MenuItem* Menu::itemAt(Point design) const {
    const auto& kids = children();
    // Children are kept in ascending z, so walking backwards meets the topmost first. Hidden and
    // disabled items are passed over, and an item beneath them can be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->localRect().contains(item->convertToNodeSpace(design))) return item;
    }
    return nullptr;
}

bool Menu::isShown() const {
    for (const Node* node = this; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemUnder(Touch* touch) const {
    return itemAt(Director::shared().convertToDesign(touch->location()));
}

void Menu::select(MenuItem* item) {
    if (item == selected_.get()) return;
    // The old item is told before the new one, so two are never highlighted together.
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

bool Menu::touchBegan(Touch* touch, Event*) {
    if (tracking_ || !isShown()) return false;
    MenuItem* item = itemUnder(touch);
    if (!item) return false;
    tracking_ = true;
    pressed_ = item;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (tracking_) select(itemUnder(touch) == pressed_.get() ? pressed_.get() : nullptr);
}

void Menu::touchEnded(Touch* touch, Event*) {
    tracking_ = false;
    // Both references move into locals before activation, because the handler may destroy the menu
    // and its members with it.
    Ref<MenuItem> pressed = std::move(pressed_);
    if (Ref<MenuItem> item = std::move(selected_)) item->unselected();
    if (pressed && itemUnder(touch) == pressed.get()) pressed->activate();  // may remove or destroy this menu
}

void Menu::touchCancelled(Touch*, Event*) {
    tracking_ = false;
    pressed_.reset();
    if (Ref<MenuItem> item = std::move(selected_)) item->unselected();
}

void Menu::onExit() {
    // A menu that leaves in mid-touch would otherwise keep tracking_ set and refuse touches after
    // coming back.
    touchCancelled(nullptr, nullptr);
    Layer::onExit();
}

}  // namespace eng
