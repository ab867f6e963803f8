// Per-frame calls: update targets by priority, then per-node selectors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace eng {

class UpdateTarget;

/// Calls registered targets each tick; it never owns them, but keeps a target that is an engine
/// object alive until its call returns.
class Scheduler {
public:
    /// The engine's scheduler; it lives for the whole process.
    static Scheduler& shared();

    /// Registers a per-frame update; lower priorities first, equal ones in registration order.
    /// Registering again changes nothing. A target added during a tick first runs in the next.
    void scheduleUpdate(UpdateTarget* target, int priority, bool paused);
    /// Unregisters the update; it is not called later in a running tick.
    void unscheduleUpdate(UpdateTarget* target);
    /// Whether the target has a per-frame update registered.
    bool hasUpdate(const UpdateTarget* target) const;

    /// Registers a selector of a node, called every frame (interval 0) or every `interval` seconds
    /// with the time elapsed since its last call. Registering again only changes the interval.
    void schedule(Node* target, Node::Selector selector, float interval, bool paused);
    /// Unregisters one selector.
    void unschedule(Node* target, Node::Selector selector);
    /// Whether the node's selector is registered.
    bool isScheduled(const Node* target, Node::Selector selector) const;
    /// Unregisters every selector of the node and its update.
    void unscheduleAll(Node* target);

    /// Pauses or resumes the node's selectors and update.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Pauses or resumes a plain update target.
    void setUpdatePaused(UpdateTarget* target, bool paused);

    /// One tick: the updates, then the selectors.
    void tick(float dt);
    /// The number of ticks run so far.
    std::uint64_t tickNumber() const { return tickNumber_; }
    /// Unregisters everything.
    void clear();
    /// Unregisters every selector and every update of a node; other update targets stay.
    void clearNodes();
    /// The targets of the registered updates, and the nodes with a registered selector (each once).
    std::vector<UpdateTarget*> updateTargets() const;
    std::vector<Node*> selectorTargets() const;
    /// The number of registered updates and selectors.
    std::size_t updateCount() const;
    std::size_t selectorCount() const;

private:
    struct UpdateEntry {
        UpdateTarget* target;
        int priority;
        bool paused;
        bool removed;
        std::uint64_t serial;
    };
    struct SelectorEntry {
        Node* target;
        Node::Selector selector;
        float interval;
        float elapsed;
        bool paused;
        bool removed;
    };

    void runUpdates(float dt);
    void runSelectors(float dt);
    void mergeAdded();
    UpdateEntry* findUpdate(const UpdateTarget* target);
    SelectorEntry* findSelector(const Node* target, Node::Selector selector);

    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> addedUpdates_;
    std::vector<SelectorEntry> selectors_;
    std::vector<SelectorEntry> addedSelectors_;
    std::uint64_t serial_ = 0;
    std::uint64_t tickNumber_ = 0;
    bool ticking_ = false;
};

}  // namespace eng
