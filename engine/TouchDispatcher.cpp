/*
 * Keeps one Touch per finger that is down and routes its phases to the registered handlers. The
 * start of a touch is offered in list order, and a handler that accepts it records the finger id
 * in its claimed set, which later phases use to find their receivers. Both dispatch loops walk a
 * snapshot of the list, so callbacks may add or remove delegates meanwhile.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace eng {

TouchDispatcher& TouchDispatcher::shared() {
    // Never destroyed: delegates that outlive static destruction may still unregister.
    static TouchDispatcher* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

bool TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate || hasDelegate(delegate)) return false;
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallows;
    // Goes in before the first handler of equal or higher priority: with 0, 5, 9 registered, a new
    // 5 lands between 0 and the older 5.
    handlers_.insert(std::move(handler), [priority](const auto& h) { return h->priority >= priority; });
    return true;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) { handlers_.remove(delegate); }

void TouchDispatcher::removeAllDelegates() { handlers_.clear(); }

std::vector<TouchDelegate*> TouchDispatcher::delegates() const { return handlers_.delegates(); }

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const { return handlers_.find(delegate) != nullptr; }

int TouchDispatcher::priorityOf(const TouchDelegate* delegate) const {
    const Handler* h = handlers_.find(delegate);
    return h ? h->priority : 0;
}

void TouchDispatcher::touchBegan(int id, Point viewLocation) {
    // The old touch's claims must be gone before the id is used again, or its holders would
    // receive the new finger's moves.
    if (touches_.count(id)) touchCancelled(id, touches_[id]->location());
    auto touch = std::make_shared<Touch>(id, viewLocation);
    touches_[id] = touch;
    dispatchBegan(touch);
}

void TouchDispatcher::touchMoved(int id, Point viewLocation) {
    auto at = touches_.find(id);
    if (at == touches_.end()) return;
    // The copy keeps the Touch alive if a callback ends or cancels this finger and so erases the
    // map entry.
    std::shared_ptr<Touch> touch = at->second;
    touch->moveTo(viewLocation);
    dispatchClaimed(Phase::Moved, touch);
}

void TouchDispatcher::touchEnded(int id, Point viewLocation) {
    if (auto touch = takeTouch(id)) {
        touch->moveTo(viewLocation);
        dispatchClaimed(Phase::Ended, touch);
    }
}

void TouchDispatcher::touchCancelled(int id, Point viewLocation) {
    if (auto touch = takeTouch(id)) {
        touch->moveTo(viewLocation);
        dispatchClaimed(Phase::Cancelled, touch);
    }
}

void TouchDispatcher::cancelAllTouches() {
    // Starts from begin() each time, because touchCancelled erases the entry and callbacks may
    // change the map too.
    while (!touches_.empty()) {
        auto first = touches_.begin();
        touchCancelled(first->first, first->second->location());
    }
}

std::shared_ptr<Touch> TouchDispatcher::takeTouch(int id) {
    auto at = touches_.find(id);
    if (at == touches_.end()) return nullptr;
    std::shared_ptr<Touch> touch = std::move(at->second);
    touches_.erase(at);
    return touch;
}

void TouchDispatcher::dispatchBegan(const std::shared_ptr<Touch>& touch) {
    const auto snapshot = handlers_.snapshot();
    Event event;
    for (const auto& h : snapshot) {
        // Testing removed first matters: a delegate unregistered earlier in this loop may already
        // be deleted, so its pointer must not be followed.
        if (h->removed || !takesInput(h->delegate->touchNode())) continue;
        KeepAlive keep(dynamic_cast<Object*>(h->delegate));
        const bool claimed = h->delegate->touchBegan(touch.get(), &event);
        if (!claimed || h->removed) continue;  // a delegate gone during its own call claims nothing
        h->claimed.insert(touch->id());
        // Only a claim can swallow. If the first handler declines, the second claims without
        // swallowing and the third claims and swallows, a fourth never sees the touch.
        if (h->swallows) break;
    }
}

void TouchDispatcher::dispatchClaimed(Phase phase, const std::shared_ptr<Touch>& touch) {
    const auto snapshot = handlers_.snapshot();
    Event event;
    for (const auto& h : snapshot) {
        if (h->removed || !h->claimed.count(touch->id())) continue;
        KeepAlive keep(dynamic_cast<Object*>(h->delegate));
        // A delegate whose node has left the running scene's tree since it claimed the touch
        // loses it: it is told the touch is cancelled and sees no more of it.
        const Phase shown = takesInput(h->delegate->touchNode()) ? phase : Phase::Cancelled;
        if (shown == Phase::Moved) {
            h->delegate->touchMoved(touch.get(), &event);
            continue;
        }
        // Erased before the call, so that a claim the callback causes by starting a new touch with
        // the same id is not lost.
        h->claimed.erase(touch->id());
        if (shown == Phase::Ended)
            h->delegate->touchEnded(touch.get(), &event);
        else
            h->delegate->touchCancelled(touch.get(), &event);
    }
}

}  // namespace eng
