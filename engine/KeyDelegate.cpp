/*
 * Unregisters a delegate on destruction and finds its node by a dynamic cast of the delegate
 * itself.
 */
#include "engine/KeyDelegate.h"

#include "engine/KeyDispatcher.h"
#include "engine/Node.h"

namespace eng {

KeyDelegate::~KeyDelegate() { KeyDispatcher::shared().removeDelegate(this); }

bool KeyDelegate::onKeyDown(int) { return false; }
const Node* KeyDelegate::keyNode() const { return dynamic_cast<const Node*>(this); }

}  // namespace eng
