/*
 * Keeps delegates newest first and offers each key down that list until one returns true. Handlers
 * may add or remove delegates meanwhile, since keyDown walks a snapshot.
 */
#include "engine/KeyDispatcher.h"

#include "engine/KeyDelegate.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng {

KeyDispatcher& KeyDispatcher::shared() {
    // Never destroyed: delegates that outlive static destruction may still unregister.
    static KeyDispatcher* dispatcher = new KeyDispatcher;
    return *dispatcher;
}

KeyDispatcher::~KeyDispatcher() { removeAllDelegates(); }

bool KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    if (!delegate || hasDelegate(delegate)) return false;
    auto entry = std::make_shared<Entry>();
    entry->delegate = delegate;
    entries_.insert(std::move(entry), [](const auto&) { return true; });
    return true;
}

void KeyDispatcher::removeDelegate(KeyDelegate* delegate) { entries_.remove(delegate); }

void KeyDispatcher::removeAllDelegates() { entries_.clear(); }

bool KeyDispatcher::hasDelegate(const KeyDelegate* delegate) const { return entries_.find(delegate) != nullptr; }

bool KeyDispatcher::keyDown(int keyCode) {
    const auto snapshot = entries_.snapshot();
    for (const auto& e : snapshot) {
        // A delegate removed by an earlier handler is still in the snapshot and may be deleted, so
        // the flag is tested before its pointer is used.
        if (e->removed || !takesInput(e->delegate->keyNode())) continue;
        // The cast yields null for a delegate that is not an Object.
        KeepAlive keep(dynamic_cast<Object*>(e->delegate));
        if (e->delegate->onKeyDown(keyCode)) return true;
    }
    return false;
}

}  // namespace eng
