/*
 * Key delegates unregister themselves on destruction and decline keys by default.
 */
#include "engine/KeyDelegate.h"

#include "engine/KeyDispatcher.h"

namespace eng {

KeyDelegate::~KeyDelegate() { KeyDispatcher::shared().removeDelegate(this); }

bool KeyDelegate::onKeyDown(int) { return false; }

}  // namespace eng
