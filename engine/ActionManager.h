// Runs the actions of every node, one step a frame.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/UpdateTarget.h"

namespace eng {

class Action;
class Node;

/// Holds its own references to running actions and their targets; safe against callbacks that
/// stop, remove or delete what it is stepping. A target outlives every step of its actions.
class ActionManager : public UpdateTarget {
public:
    /// The engine's action manager; it lives for the whole process.
    static ActionManager& shared();

    /// Starts `action` on `target`; it first steps in the next tick. Null arguments are ignored.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and removes every action of the target; actions never stepped are dropped unstopped.
    void removeAllActionsFromTarget(Node* target);
    /// Stops and removes one action.
    void removeAction(Action* action);
    /// Stops and removes the target's first action with the tag.
    void removeActionByTag(int tag, Node* target);
    /// The target's first action with the tag, or null.
    Action* actionByTag(int tag, const Node* target) const;
    /// The number of actions running on the target.
    std::size_t runningActionCount(const Node* target) const;
    /// The nodes with running actions.
    std::vector<Node*> targets() const;
    /// Pauses or resumes the target's actions.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Drops every entry of a target that is being destroyed, without touching it again.
    void forgetTarget(Node* target);
    /// Drops everything without stopping it.
    void clear();

    /// One step of every running action that was running when the tick began.
    void update(float dt) override;

private:
    struct Entry {
        Ref<Node> target;
        std::vector<Ref<Action>> actions;
        bool paused = false;
    };
    struct Step {
        Entry* entry;  // null once its target was destroyed
        Ref<Action> action;
    };

    Entry* find(const Node* target) const;
    bool detach(Entry& entry, Action* action);
    static void finish(const Ref<Action>& action);
    void dropIfEmpty(Entry& entry);
    void compact();

    // Entries in the order their targets first ran an action; an entry whose target has no
    // action left releases it at once and stays as an empty slot until the next compaction.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    std::vector<Step> steps_;
    bool updating_ = false;
};

}  // namespace eng
