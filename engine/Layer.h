// A full-screen container node inside a scene.
#pragma once

#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace eng {

/// A node that covers the design size and ignores its anchor; touch-enabled layers derive from it.
class Layer : public Node, public TouchDelegate {
public:
    Layer();
    /// An autoreleased empty layer.
    static Layer* create();

    /// Whether the layer takes touches: registered while it runs.
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Switches touches on or off; a running layer registers or unregisters at once.
    void setTouchEnabled(bool enabled);
    /// The priority the default registration uses (0 until set).
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    /// Whether the default registration swallows claimed touches (false until set).
    bool swallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    /// Registers with the shared touch dispatcher; by default as a targeted delegate at touchPriority().
    virtual void registerWithTouchDispatcher();

    /// Registers when touch-enabled, then enters the children (so inner menus register later).
    void onEnter() override;
    /// Unregisters when touch-enabled, then leaves.
    void onExit() override;

private:
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallows_ = false;
};

}  // namespace eng
