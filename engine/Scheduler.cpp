/*
 * Keeps two registries of per-frame work, prioritised updates and timed node selectors, and runs
 * both from tick. While a tick runs, the main lists keep their length and order: new entries go to
 * the added lists and unregistered ones are only flagged, so loops by index and references into
 * the main lists stay valid. mergeAdded then applies both kinds of change. Lookups scan both lists
 * and skip flagged entries, so a target dropped and registered again within a tick counts as new.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Ref.h"

namespace eng {

// Entries hold bare pointers, so a dying target must unregister. During a tick its entry is
// flagged, and the update loop tests that flag before it touches the pointer.
UpdateTarget::~UpdateTarget() { Scheduler::shared().unscheduleUpdate(this); }

// Created on first use and never deleted, so targets destroyed during process exit can still
// unregister.
Scheduler& Scheduler::shared() {
    static Scheduler* scheduler = new Scheduler;
    return *scheduler;
}

Scheduler::UpdateEntry* Scheduler::findUpdate(const UpdateTarget* target) {
    for (auto* list : {&updates_, &addedUpdates_})
        for (auto& e : *list)
            if (e.target == target && !e.removed) return &e;
    return nullptr;
}

Scheduler::SelectorEntry* Scheduler::findSelector(const Node* target, Node::Selector selector) {
    for (auto* list : {&selectors_, &addedSelectors_})
        for (auto& e : *list)
            if (e.target == target && e.selector == selector && !e.removed) return &e;
    return nullptr;
}

void Scheduler::scheduleUpdate(UpdateTarget* target, int priority, bool paused) {
    if (!target || findUpdate(target)) return;
    UpdateEntry e{target, priority, paused, false, serial_++};
    if (ticking_) addedUpdates_.push_back(e);
    else {
        // upper_bound finds the place after the entries of equal priority: with 0, 0, 5 in the
        // list, a new 0 goes to index 2. This keeps equal priorities in registration order.
        auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                   [](int p, const UpdateEntry& u) { return p < u.priority; });
        updates_.insert(at, e);
    }
}

void Scheduler::unscheduleUpdate(UpdateTarget* target) {
    if (UpdateEntry* e = findUpdate(target)) e->removed = true;
    // Erasing shifts entries, which would upset a running loop, so during a tick the flagged entry
    // waits for mergeAdded.
    if (!ticking_) updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& u) { return u.removed; }), updates_.end());
}

bool Scheduler::hasUpdate(const UpdateTarget* target) const {
    return const_cast<Scheduler*>(this)->findUpdate(target) != nullptr;
}

void Scheduler::schedule(Node* target, Node::Selector selector, float interval, bool paused) {
    if (!target || !selector) return;
    if (SelectorEntry* e = findSelector(target, selector)) {
        // The time gathered so far and the paused state stay, so a shorter interval may already be
        // due at the next tick.
        e->interval = interval;
        return;
    }
    SelectorEntry e{target, selector, interval, 0, paused, false};
    (ticking_ ? addedSelectors_ : selectors_).push_back(e);
}

void Scheduler::unschedule(Node* target, Node::Selector selector) {
    if (SelectorEntry* e = findSelector(target, selector)) e->removed = true;
    if (!ticking_) selectors_.erase(std::remove_if(selectors_.begin(), selectors_.end(), [](const SelectorEntry& s) { return s.removed; }), selectors_.end());
}

bool Scheduler::isScheduled(const Node* target, Node::Selector selector) const {
    return const_cast<Scheduler*>(this)->findSelector(target, selector) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto* list : {&selectors_, &addedSelectors_})
        for (auto& e : *list)
            if (e.target == target) e.removed = true;
    unscheduleUpdate(target);
    if (!ticking_) selectors_.erase(std::remove_if(selectors_.begin(), selectors_.end(), [](const SelectorEntry& s) { return s.removed; }), selectors_.end());
}

void Scheduler::pauseTarget(Node* target) {
    for (auto* list : {&selectors_, &addedSelectors_})
        for (auto& e : *list)
            if (e.target == target) e.paused = true;
    setUpdatePaused(target, true);
}

void Scheduler::resumeTarget(Node* target) {
    for (auto* list : {&selectors_, &addedSelectors_})
        for (auto& e : *list)
            if (e.target == target) e.paused = false;
    setUpdatePaused(target, false);
}

void Scheduler::setUpdatePaused(UpdateTarget* target, bool paused) {
    if (UpdateEntry* e = findUpdate(target)) e->paused = paused;
}

// Updates finish before the selectors start, so a selector sees what this tick's updates changed.
// A selector added by an update still waits for the next tick, because it stays in the added list
// until the merge.
void Scheduler::tick(float dt) {
    ++tickNumber_;
    ticking_ = true;
    runUpdates(dt);
    runSelectors(dt);
    ticking_ = false;
    mergeAdded();
}

void Scheduler::runUpdates(float dt) {
    // Index-based: entries are only flagged during a tick, never moved.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        const UpdateEntry& e = updates_[i];
        if (e.removed || e.paused) continue;
        // Holds a target that is also an Object, since its update may drop the last outside
        // reference to it. The cast gives null for targets of other kinds, which get no such hold.
        KeepAlive keep(dynamic_cast<Object*>(e.target));
        e.target->update(dt);
    }
}

void Scheduler::runSelectors(float dt) {
    for (std::size_t i = 0; i < selectors_.size(); ++i) {
        SelectorEntry& e = selectors_[i];
        if (e.removed || e.paused) continue;
        e.elapsed += dt;
        if (e.elapsed < e.interval) continue;
        // An interval of 0 passes this tick's dt, because elapsed may still hold time gathered
        // under an earlier, longer interval. With interval 0.5 and dt 0.2, the call comes on the
        // third tick with about 0.6; the extra 0.1 is dropped at the reset, not carried over.
        const float elapsed = e.interval > 0 ? e.elapsed : dt;
        e.elapsed = 0;
        Node* target = e.target;
        const Node::Selector selector = e.selector;
        KeepAlive keep(target);
        (target->*selector)(elapsed);
    }
}

// Flagged entries go first, then the surviving additions are placed in arrival order, updates
// behind their equals in priority.
void Scheduler::mergeAdded() {
    auto removedUpdate = [](const UpdateEntry& u) { return u.removed; };
    auto removedSelector = [](const SelectorEntry& s) { return s.removed; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), removedUpdate), updates_.end());
    selectors_.erase(std::remove_if(selectors_.begin(), selectors_.end(), removedSelector), selectors_.end());
    for (const UpdateEntry& e : addedUpdates_) {
        if (e.removed) continue;
        auto at = std::upper_bound(updates_.begin(), updates_.end(), e.priority,
                                   [](int p, const UpdateEntry& u) { return p < u.priority; });
        updates_.insert(at, e);
    }
    addedUpdates_.clear();
    for (const SelectorEntry& e : addedSelectors_)
        if (!e.removed) selectors_.push_back(e);
    addedSelectors_.clear();
}

// Within a tick this only flags the main entries, so the running loop skips the rest; the added
// lists are not being iterated and can be emptied at once.
void Scheduler::clear() {
    for (auto& e : updates_) e.removed = true;
    for (auto& e : selectors_) e.removed = true;
    addedUpdates_.clear();
    addedSelectors_.clear();
    if (!ticking_) mergeAdded();
}

void Scheduler::clearNodes() {
    for (auto* list : {&selectors_, &addedSelectors_})
        for (auto& e : *list) e.removed = true;
    for (auto* list : {&updates_, &addedUpdates_})
        for (auto& e : *list)
            if (dynamic_cast<Node*>(e.target)) e.removed = true;
    if (!ticking_) mergeAdded();
}

std::vector<UpdateTarget*> Scheduler::updateTargets() const {
    std::vector<UpdateTarget*> targets;
    for (auto* list : {&updates_, &addedUpdates_})
        for (const UpdateEntry& e : *list)
            if (!e.removed) targets.push_back(e.target);
    return targets;
}

std::vector<Node*> Scheduler::selectorTargets() const {
    std::vector<Node*> targets;
    for (auto* list : {&selectors_, &addedSelectors_})
        for (const SelectorEntry& e : *list)
            if (!e.removed && std::find(targets.begin(), targets.end(), e.target) == targets.end())
                targets.push_back(e.target);
    return targets;
}

std::size_t Scheduler::updateCount() const {
    std::size_t n = 0;
    for (auto* list : {&updates_, &addedUpdates_})
        n += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const UpdateEntry& u) { return !u.removed; }));
    return n;
}

std::size_t Scheduler::selectorCount() const {
    std::size_t n = 0;
    for (auto* list : {&selectors_, &addedSelectors_})
        n += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const SelectorEntry& s) { return !s.removed; }));
    return n;
}

}  // namespace eng
