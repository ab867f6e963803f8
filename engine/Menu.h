// A layer of menu items that takes touches before other layers and hit-tests its items.
#pragma once

#include <initializer_list>

#include "engine/Layer.h"
#include "engine/Ref.h"

namespace eng {

class MenuItem;

/// Touch-enabled at priority -128, swallowing; one touch at a time. Children that are not items take no touches.
class Menu : public Layer {
public:
    /// The touch priority of every menu.
    static constexpr int kTouchPriority = -128;

    Menu();
    /// An autoreleased empty menu.
    static Menu* create();
    /// An autoreleased menu holding the items (nulls are skipped), each at z 0.
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    /// An autoreleased menu holding one item.
    static Menu* createWithItem(MenuItem* item) { return createWithItems({item}); }

    /// The visible, enabled item whose own rectangle holds a design point, topmost first; or null.
    MenuItem* itemAt(Point design) const;
    /// The item a finger is on, or null.
    MenuItem* selectedItem() const { return selected_.get(); }
    /// The item the followed touch began on, or null.
    MenuItem* pressedItem() const { return pressed_.get(); }
    /// Whether the menu follows a touch.
    bool isTracking() const { return tracking_; }

    /// Claims a touch on an item when the menu and every ancestor are visible and no touch is followed.
    bool touchBegan(Touch* touch, Event* event) override;
    /// The pressed item is selected while the finger is over it; other items never are.
    void touchMoved(Touch* touch, Event* event) override;
    /// Unselects, then activates the pressed item when the finger lifts over it; nothing of the
    /// menu is touched after that.
    void touchEnded(Touch* touch, Event* event) override;
    /// Unselects the item.
    void touchCancelled(Touch* touch, Event* event) override;
    /// Drops a followed touch, then leaves.
    void onExit() override;

private:
    bool isShown() const;
    MenuItem* itemUnder(Touch* touch) const;
    void select(MenuItem* item);

    Ref<MenuItem> pressed_;
    Ref<MenuItem> selected_;
    bool tracking_ = false;
};

}  // namespace eng
