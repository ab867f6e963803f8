/*
 * Keeps a menu item's state and calls its bound handler on activation, doing nothing if the item
 * is disabled or unbound.
 */
#include "engine/MenuItem.h"

#include "engine/Ref.h"

namespace eng {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

MenuItem* MenuItem::create(Object* target, MenuHandler handler) {
    auto* item = new MenuItem;
    item->setTarget(target, handler);
    return autoreleased(item);
}

void MenuItem::setTarget(Object* target, MenuHandler handler) {
    target_ = target;
    handler_ = handler;
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    if (!enabled_ || !target_ || !handler_) return;
    // The handler may drop the last reference to the object it is running in.
    KeepAlive keep(target_);
    (target_->*handler_)(this);
}

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

}  // namespace eng
