// A tappable node of a menu: selected while a finger is on it, activated when it lifts.
#pragma once

#include "engine/Node.h"

namespace eng {

/// A member function a menu item calls on its target, with the item as sender.
using MenuHandler = void (Object::*)(Object* sender);

/// Turns a handler of a class derived from Object into a MenuHandler.
template <class T>
MenuHandler menuHandler(void (T::*handler)(Object*)) {
    return static_cast<MenuHandler>(handler);
}

/// An item placed around position − anchor × size (anchor (0.5, 0.5)); its target is not retained.
class MenuItem : public Node {
public:
    MenuItem();

    /// An autoreleased item that calls `handler` on `target` when activated.
    static MenuItem* create(Object* target, MenuHandler handler);

    /// Binds the target and its handler (either may be null: activation then calls nothing).
    void setTarget(Object* target, MenuHandler handler);
    /// Binds a target of a derived class and its handler.
    template <class T>
    void setTarget(T* target, void (T::*handler)(Object*)) {
        setTarget(static_cast<Object*>(target), menuHandler(handler));
    }

    /// A finger is on the item.
    virtual void selected();
    /// The finger left the item or lifted.
    virtual void unselected();
    /// Calls the target's handler with this item as sender, when enabled; the target is kept alive
    /// until the handler returns.
    virtual void activate();
    /// Enables or disables the item; a disabled item takes no touch.
    virtual void setEnabled(bool enabled);

    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    /// The item's own rectangle in its own space: (0, 0, width, height).
    Rect localRect() const { return {0, 0, contentSize().width, contentSize().height}; }

private:
    Object* target_ = nullptr;
    MenuHandler handler_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
