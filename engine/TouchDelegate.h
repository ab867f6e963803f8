// The interface of objects that take touches from the touch dispatcher.
#pragma once

namespace eng {

class Node;

class Touch;
class Event;

/// Receives the touches it claims; claiming happens in touchBegan.
class TouchDelegate {
public:
    /// Leaves the shared touch dispatcher, so a deleted delegate is never called.
    virtual ~TouchDelegate();

    /// A touch begins; true claims it, so its later phases come here. Default: not claimed.
    virtual bool touchBegan(Touch* touch, Event* event);
    /// A claimed touch moves.
    virtual void touchMoved(Touch* touch, Event* event);
    /// A claimed touch ends.
    virtual void touchEnded(Touch* touch, Event* event);
    /// A claimed touch is cancelled.
    virtual void touchCancelled(Touch* touch, Event* event);
    /// The node that shows this delegate on the screen (itself when it is a node; null when none).
    virtual const Node* touchNode() const;
};

}  // namespace eng
