// Hands key presses to key delegates, newest first, until one handles it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Registrations.h"

namespace eng {

class KeyDelegate;

/// Key dispatch; never owns its delegates.
class KeyDispatcher {
public:
    /// The engine's dispatcher; it lives for the whole process.
    static KeyDispatcher& shared();

    KeyDispatcher() = default;
    KeyDispatcher(const KeyDispatcher&) = delete;
    KeyDispatcher& operator=(const KeyDispatcher&) = delete;
    ~KeyDispatcher();

    /// Registers a delegate; it is asked before every older one. False if already registered.
    bool addDelegate(KeyDelegate* delegate);
    /// Unregisters a delegate (never asked again, even in a running dispatch); unknown ones are ignored.
    void removeDelegate(KeyDelegate* delegate);
    /// Unregisters every delegate.
    void removeAllDelegates();
    /// Whether the delegate is registered.
    bool hasDelegate(const KeyDelegate* delegate) const;
    /// The registered delegates, newest first.
    std::vector<KeyDelegate*> delegates() const { return entries_.delegates(); }
    /// The number of registered delegates.
    std::size_t delegateCount() const { return entries_.size(); }

    /// Asks the delegates, newest first, until one handles the key; true when one did. Delegates
    /// whose node is not on the running scene's tree are not asked (see takesInput). A delegate
    /// that is an engine object is kept alive until its call returns.
    bool keyDown(int keyCode);

private:
    struct Entry {
        KeyDelegate* delegate = nullptr;
        bool removed = false;
    };
    Registrations<Entry> entries_;  // newest first
};

}  // namespace eng
