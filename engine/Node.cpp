/*
 * Maintains the node tree, its life cycle and its coordinate transforms. A parent holds one
 * reference to each child and keeps children sorted by z, which sets the drawing order. Adding a
 * child to a running parent enters it at once, while removal exits it, optionally cleans it up and
 * then drops the parent's reference. Actions and timers live in the shared managers, keyed by
 * node, and are paused and resumed as the node leaves and enters. Life-cycle hooks may change the
 * tree, so the walks guard against that.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/DrawRecord.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace eng {

Node::~Node() {
    // The managers are keyed by this pointer, so both must forget it before the memory goes.
    Scheduler::shared().unscheduleAll(this);
    ActionManager::shared().forgetTarget(this);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) {
        // Cleared before the hooks run, so a child that asks to leave its parent does nothing and
        // never reaches this half-destroyed node.
        child->parent_ = nullptr;
        if (child->running_) child->onExit();
        child->cleanup();
        child->release();
    }
}

Node* Node::create() { return autoreleased(new Node); }

void Node::addChild(Node* child, int z, int tag) {
    // A child that already has a parent is ignored; it must be removed there first.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->parent_ = this;
    // A tag of -1 means that the child keeps the tag it has.
    if (tag != -1) child->tag_ = tag;
    insertChild(child, z);
    if (running_) {
        child->onEnter();
        // A parent still entering finishes its new child with the rest of its subtree.
        if (enterFinished_) child->onEnterFinished();
    }
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    // upper_bound places a child after its equals: adding z 0 to children at 0, 0, 1 puts it at
    // index 2, so siblings of equal z keep their order of arrival.
    auto at = std::upper_bound(children_.begin(), children_.end(), z, [](int zz, const Node* n) { return zz < n->z_; });
    children_.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at != children_.end()) detachChild(static_cast<std::size_t>(at - children_.begin()), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    if (child->detaching_) return;  // a hook of the child asked for its own removal again
    // Keeps the child alive through its hooks. With the parent's reference this makes a count of
    // two, which is what the refCount test below takes as having no other owner.
    Ref<Node> keep(child);
    child->detaching_ = true;
    if (child->running_) child->onExit();
    // Without cleanup, actions and timers stay registered and resume when the node enters again.
    if (cleanup) child->cleanup();
    child->detaching_ = false;
    // Searched afresh because the hooks may have added, removed or reordered siblings, making the
    // index stale.
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end() || child->parent_ != this) return;  // a hook took it out already
    children_.erase(at);
    child->parent_ = nullptr;
    // The parent's reference: when it is the last one, the pool drops it at the end of the
    // frame, so a node that removes itself (also from its own destructor) is never deleted twice.
    if (child->refCount() <= 2) AutoreleasePool::shared().add(child);
    else child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end()) return;
    // Erasing and inserting again also puts the child last among siblings of its z, even if z is
    // unchanged.
    children_.erase(at);
    insertChild(child, z);
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their hooks is entered by
    // addChild; it is not in the copy below.
    running_ = true;
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
    // The copy holds references, so a hook may remove siblings without invalidating the loop; the
    // parent check then skips those removed.
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterFinished() {
    // Set first, so a child added by a hook below is finished by addChild and not left out.
    enterFinished_ = true;
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnterFinished();
}

void Node::onExit() {
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    // Children leave first, while this node still counts as running.
    for (auto& child : kids)
        if (child->parent_ == this && child->running_) child->onExit();
    running_ = false;
    enterFinished_ = false;
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->cleanup();
}

// A node draws before all its children, even those of negative z, and a hidden node hides its
// whole subtree.
void Node::visit() {
    if (!visible_) return;
    DrawRecord::shared().setDrawingNode(this);
    draw();
    DrawRecord::shared().setDrawingNode(nullptr);
    // By index and without a copy: a hook that changes the children only shifts the walk.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The reference keeps the child alive if its own drawing removes it.
        Ref<Node> child(children_[i]);
        child->visit();
    }
}

Rect Node::boundingBox() const {
    const Transform t = nodeToParent();
    // All four corners are needed, since rotation can make any of them the extreme one.
    const Point corners[4] = {t.apply({0, 0}), t.apply({size_.width, 0}), t.apply({0, size_.height}),
                              t.apply({size_.width, size_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Transform Node::nodeToParent() const {
    // The sign makes positive degrees turn clockwise with y pointing up: at 90, the local point
    // (1, 0) maps to direction (0, -1).
    const float radians = -rotation_ * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    const Point anchor = ignoreAnchor_ ? Point{} : anchorPointInPoints();
    Transform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Shifts the node so that its anchor lands on its position: unrotated at scale 1, position
    // (200, 100) and anchor (50, 25) give a translation of (150, 75).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Transform Node::nodeToWorld() const {
    Transform t = nodeToParent();
    // Each ancestor's transform is applied after those below it, working up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParent().after(t);
    return t;
}

Point Node::convertToWorldSpace(Point local) const { return nodeToWorld().apply(local); }

Point Node::convertToNodeSpace(Point world) const { return nodeToWorld().inverse().apply(world); }

// The position is already in the parent's space, so the node's own transform must not be applied.
Point Node::worldPosition() const { return parent_ ? parent_->convertToWorldSpace(position_) : position_; }

Point Node::positionAsSeenBy(const Node& other) const {
    // The result is in the space of the other node's parent, so it compares directly with that
    // node's position.
    return other.parent_ ? other.parent_->convertToNodeSpace(worldPosition()) : worldPosition();
}

Action* Node::runAction(Action* action) {
    // A node that is not running passes true here; onEnter later resumes its actions.
    ActionManager::shared().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { ActionManager::shared().removeAction(action); }

void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }

Action* Node::actionByTag(int tag) const { return ActionManager::shared().actionByTag(tag, this); }

std::size_t Node::runningActionCount() const { return ActionManager::shared().runningActionCount(this); }

void Node::scheduleUpdate(int priority) { Scheduler::shared().scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { Scheduler::shared().unscheduleUpdate(this); }

void Node::scheduleSelector(Selector selector, float interval) {
    Scheduler::shared().schedule(this, selector, interval, !running_);
}

void Node::unscheduleSelector(Selector selector) { Scheduler::shared().unschedule(this, selector); }

bool Node::isSelectorScheduled(Selector selector) const { return Scheduler::shared().isScheduled(this, selector); }

void Node::unscheduleAll() { Scheduler::shared().unscheduleAll(this); }

}  // namespace eng
