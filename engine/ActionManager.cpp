#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace eng {

ActionManager& ActionManager::shared() {
    static ActionManager* manager = [] {
        auto* m = new ActionManager;
        Scheduler::shared().scheduleUpdate(m, 0, false);
        return m;
    }();
    return *manager;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& e : entries_)
        if (e->target.get() == target) return e.get();
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target || action->isActive()) return;
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
    }
    entry->actions.emplace_back(action);
    action->setStartTick(Scheduler::shared().tickNumber());
    action->begin(target);
}

bool ActionManager::detach(Entry& entry, Action* action) {
    auto at = std::find_if(entry.actions.begin(), entry.actions.end(), [action](const Ref<Action>& a) { return a.get() == action; });
    if (at == entry.actions.end()) return false;
    Ref<Action> keep = std::move(*at);
    entry.actions.erase(at);
    const bool stepped = keep->hasStepped();
    finish(std::move(keep), stepped);
    return true;
}

void ActionManager::finish(Ref<Action> action, bool stepped) {
    // An action that never stepped never ran: it is dropped without its stop.
    if (stepped) action->end();
    else action->abandon();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<Ref<Action>> actions;
    actions.swap(entry->actions);
    for (auto& a : actions) finish(a, a->hasStepped());
    dropEmpty();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (detach(*entries_[i], action)) break;
    dropEmpty();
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
    for (auto& e : entries_) {
        if (e->target.get() != target) continue;
        e->target.abandon();
        for (auto& a : e->actions) a->abandon();
        e->actions.clear();
    }
    for (auto& s : steps_)
        if (s.entry && s.entry->target.get() == nullptr) s.entry = nullptr;
    dropEmpty();
}

void ActionManager::clear() {
    for (auto& e : entries_) {
        for (auto& a : e->actions) a->abandon();
        e->actions.clear();
    }
    dropEmpty();
}

void ActionManager::dropEmpty() {
    if (updating_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return e->actions.empty(); }), entries_.end());
}

void ActionManager::update(float dt) {
    if (updating_) return;
    const std::uint64_t tick = Scheduler::shared().tickNumber();
    steps_.clear();
    for (const auto& e : entries_)
        for (const auto& a : e->actions)
            if (a->startTick() < tick) steps_.push_back({e.get(), a});
    updating_ = true;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        Entry* entry = steps_[i].entry;
        if (!entry || entry->paused || !entry->target) continue;
        Ref<Action> action = steps_[i].action;
        if (!action->isActive()) continue;
        action->advance(dt);
        if (!action->isActive() || !action->isDone()) continue;
        // The step's callbacks may have removed the action already; detach finds nothing then.
        if (steps_[i].entry) detach(*steps_[i].entry, action.get());
    }
    steps_.clear();
    updating_ = false;
    dropEmpty();
}

}  // namespace eng
