// Hands touches to targeted delegates by priority, with claiming and swallowing.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Registrations.h"

namespace eng {

class Touch;
class TouchDelegate;

/// Targeted touch dispatch; owns the live touches, never the delegates. A touch begins only for
/// delegates whose node is on the running scene's tree (see takesInput); one that claimed it and
/// has left that tree since gets its cancel instead of its move or end. A delegate that is an
/// engine object is kept alive until each of its calls returns.
class TouchDispatcher {
public:
    /// The engine's dispatcher; it lives for the whole process.
    static TouchDispatcher& shared();

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    /// Registers a delegate; lower priorities first, equal ones newest first; false if already registered.
    bool addDelegate(TouchDelegate* delegate, int priority, bool swallows);
    /// Unregisters a delegate (never called again, even in a running dispatch); unknown ones are ignored.
    void removeDelegate(TouchDelegate* delegate);
    /// Unregisters every delegate.
    void removeAllDelegates();
    /// Whether the delegate is registered.
    bool hasDelegate(const TouchDelegate* delegate) const;
    /// The number of registered delegates.
    std::size_t delegateCount() const { return handlers_.size(); }
    /// The registered delegates in dispatch order.
    std::vector<TouchDelegate*> delegates() const;
    /// The registration priority of a delegate, or 0 when it is not registered.
    int priorityOf(const TouchDelegate* delegate) const;

    /// A finger goes down at a view location; a finger already down with that id is cancelled first.
    void touchBegan(int id, Point viewLocation);
    /// A finger moves; it reaches only the delegates that claimed it. Unknown ids are ignored.
    void touchMoved(int id, Point viewLocation);
    /// A finger lifts; it reaches only the delegates that claimed it. Unknown ids are ignored.
    void touchEnded(int id, Point viewLocation);
    /// A touch is cancelled; it reaches only the delegates that claimed it. Unknown ids are ignored.
    void touchCancelled(int id, Point viewLocation);
    /// Cancels every finger that is down.
    void cancelAllTouches();
    /// The number of fingers down.
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::set<int> claimed;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void dispatchBegan(const std::shared_ptr<Touch>& touch);
    void dispatchClaimed(Phase phase, const std::shared_ptr<Touch>& touch);
    std::shared_ptr<Touch> takeTouch(int id);

    Registrations<Handler> handlers_;
    std::map<int, std::shared_ptr<Touch>> touches_;
};

}  // namespace eng
