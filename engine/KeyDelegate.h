// The interface of objects that take the device's keys from the key dispatcher.
#pragma once

namespace eng {

class Node;

/// The back key's code.
constexpr int KeyBack = 4;
/// The menu key's code.
constexpr int KeyMenu = 82;

/// Answers key presses; returning true stops the dispatch.
class KeyDelegate {
public:
    /// Leaves the shared key dispatcher, so a deleted delegate is never asked.
    virtual ~KeyDelegate();
    /// A key was pressed; true when handled. Default: not handled.
    virtual bool onKeyDown(int keyCode);
    /// The node whose screen this delegate answers for (itself when it is a node; null when none).
    virtual const Node* keyNode() const;
};

}  // namespace eng
