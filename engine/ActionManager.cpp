/*
 * Keeps one entry per node with running actions, found through an index, and steps them all once
 * per scheduler tick. An update first copies the due actions into a step list, then advances each
 * and detaches those that are done, so callbacks may add or remove actions meanwhile. Removed
 * actions get their stop only if they have stepped. Emptied entries lose their target and index
 * record at once, but their slots are freed only outside an update, because the step list points
 * at them.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace eng {

ActionManager& ActionManager::shared() {
    static ActionManager* manager = [] {
        auto* m = new ActionManager;
        // Registration happens once, on first use, and is what gets update called.
        Scheduler::shared().scheduleUpdate(m, 0, false);
        return m;
    }();
    return *manager;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto at = index_.find(target);
    return at == index_.end() ? nullptr : at->second;
}

std::vector<Node*> ActionManager::targets() const {
    std::vector<Node*> nodes;
    for (const auto& entry : entries_)
        if (entry->target && !entry->actions.empty()) nodes.push_back(entry->target.get());
    return nodes;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action that is already running is ignored, so it can never sit in two entries.
    if (!action || !target || action->isActive()) return;
    Entry* entry = find(target);
    if (!entry) {
        // Entries are allocated singly, so the pointers in the index and the step list stay valid
        // when the vector grows.
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        // The paused argument counts only for a new entry; a node that already has actions keeps
        // its current state.
        entry->paused = paused;
        index_[target] = entry;
    }
    entry->actions.emplace_back(action);
    // Stamped with the current tick so that update passes over it until a later one: added in tick
    // 7, it first steps in tick 8.
    action->setStartTick(Scheduler::shared().tickNumber());
    action->begin(target);
}

void ActionManager::finish(const Ref<Action>& action) {
    // An action that never stepped never ran: it is dropped without its stop.
    if (action->hasStepped()) action->end();
    else action->abandon();
}

bool ActionManager::detach(Entry& entry, Action* action) {
    auto at = std::find_if(entry.actions.begin(), entry.actions.end(), [action](const Ref<Action>& a) { return a.get() == action; });
    if (at == entry.actions.end()) return false;
    Ref<Action> keep = std::move(*at);
    // Taken out of the list before its stop runs, so callbacks no longer find it here; the local
    // reference keeps it alive.
    entry.actions.erase(at);
    Ref<Node> target = entry.target;  // the stop may drop the last other reference
    finish(keep);
    dropIfEmpty(entry);
    return true;
}

void ActionManager::dropIfEmpty(Entry& entry) {
    if (!entry.actions.empty() || !entry.target) return;
    // The index record goes first, since releasing the target may destroy the node, and a lookup
    // made during that destruction must find nothing.
    index_.erase(entry.target.get());
    entry.target.reset();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    Ref<Node> keep = entry->target;
    std::vector<Ref<Action>> actions;
    // The list is emptied before any stop runs, so actions that a stop callback adds go into the
    // entry's new list and survive this call.
    actions.swap(entry->actions);
    for (const auto& a : actions) finish(a);
    // Looked up again because a stop callback may have dropped the entry; one that gained new
    // actions is kept.
    if ((entry = find(target))) dropIfEmpty(*entry);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->isActive()) return;
    if (Entry* entry = find(action->target())) detach(*entry, action);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = actionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target))
        for (const auto& a : entry->actions)
            if (a->tag() == tag) return a.get();
    return nullptr;
}

std::size_t ActionManager::runningActionCount(const Node* target) const {
    Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::forgetTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    index_.erase(target);
    entry->target.abandon();
    // Stop is not called, as it could reach a node halfway through destruction. Steps still
    // waiting in the current update are skipped, because their actions are now inactive.
    for (auto& a : entry->actions) a->abandon();
    entry->actions.clear();
}

void ActionManager::clear() {
    for (auto& e : entries_) {
        for (auto& a : e->actions) a->abandon();
        e->actions.clear();
        dropIfEmpty(*e);
    }
    compact();
}

void ActionManager::compact() {
    // The update compacts when it finishes, so slots emptied meanwhile are still freed.
    if (updating_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return !e->target; }),
                   entries_.end());
}

void ActionManager::update(float dt) {
    // A nested call would clear the step list that the outer one is walking.
    if (updating_) return;
    const std::uint64_t tick = Scheduler::shared().tickNumber();
    steps_.clear();
    for (const auto& e : entries_)
        for (const auto& a : e->actions)
            if (a->startTick() < tick) steps_.push_back({e.get(), a});
    updating_ = true;
    for (Step& step : steps_) {
        Entry* entry = step.entry;
        Action* action = step.action.get();
        // Skips what a callback stopped, removed or destroyed earlier in this tick.
        if (entry->paused || !entry->target || !action->isActive()) continue;
        KeepAlive keep(entry->target.get());  // its callbacks may remove or stop the target
        action->advance(dt);
        // Checked again after the step, because its callbacks may have ended the action or
        // destroyed the target.
        if (action->isActive() && action->isDone() && entry->target) detach(*entry, action);
    }
    // Cleared while updating_ is still set, so destructors run by dropping these references cannot
    // compact or start another update.
    steps_.clear();
    updating_ = false;
    compact();
}

}  // namespace eng
