// The scene-graph node: children by z order, placement, hooks, actions and selectors.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/UpdateTarget.h"

namespace eng {

class Action;

/// A node of the scene tree; it holds one reference to each child.
class Node : public Object, public UpdateTarget {
public:
    /// A member function that the scheduler calls with the elapsed time.
    using Selector = void (Node::*)(float);

    /// A node at (0, 0) with anchor (0, 0), no size, not running.
    Node() = default;
    /// Leaves its parent without a second release, drops its children, actions and selectors.
    ~Node() override;

    /// A new autoreleased node.
    static Node* create();

    // --- tree ---
    /// Adds a child at `z` (after the children of equal z); null, self or a parented child is ignored.
    virtual void addChild(Node* child, int z = 0, int tag = -1);
    /// Removes a child; with `cleanup` its actions and selectors go (recursively). Unknown ones are ignored.
    void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with the tag.
    void removeChildByTag(int tag, bool cleanup = true);
    /// Removes every child.
    void removeAllChildren(bool cleanup = true);
    /// Takes this node out of its parent (no-op without a parent).
    void removeFromParent(bool cleanup = true);
    /// Moves a child to `z`, after the children that already have that z.
    void reorderChild(Node* child, int z);
    /// The first child with the tag, or null.
    Node* childByTag(int tag) const;
    /// The children in drawing order (ascending z, equal z in insertion order).
    const std::vector<Node*>& children() const { return children_; }
    /// The number of children.
    std::size_t childCount() const { return children_.size(); }
    /// The parent, or null.
    Node* parent() const { return parent_; }
    /// The z order inside the parent.
    int zOrder() const { return z_; }
    /// A number for finding the node among its siblings (-1 when unset).
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Whether the node is in a running scene (between onEnter and onExit).
    bool isRunning() const { return running_; }

    // --- hooks (overrides call the base) ---
    /// Entering a running scene: resumes actions and selectors, then enters the children.
    virtual void onEnter();
    /// Called after the node and all its children have entered.
    virtual void onEnterFinished();
    /// Leaving the running scene: exits the children, then pauses actions and selectors.
    virtual void onExit();
    /// Stops actions and selectors of this node and of all its children.
    virtual void cleanup();
    /// Per-frame drawing hook, called before the children's during the frame's drawing step.
    virtual void draw() {}
    /// The scheduler's per-frame update after scheduleUpdate; does nothing here.
    void update(float dt) override { (void)dt; }

    // --- placement ---
    /// Where the anchor sits in the parent's space.
    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    /// The anchor as a fraction of the content size.
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { anchor_ = anchor; }
    /// The anchor in points of the content size.
    Point anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    /// Scenes, layers and menus place their origin at the position whatever their anchor.
    bool ignoresAnchor() const { return ignoreAnchor_; }
    void setIgnoresAnchor(bool ignore) { ignoreAnchor_ = ignore; }
    /// The size of the node's own rectangle, origin (0, 0) in its space.
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    /// Rotation in degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The x scale (also the scale when both are equal).
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    /// Whether the node and its subtree are drawn.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Opacity 0..255 (255 until set).
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// The tint colour (white until set).
    Color3 color() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    /// The rectangle the node covers in its parent's space (its content rectangle transformed).
    Rect boundingBox() const;

    // --- spaces ---
    /// Node space to parent space.
    Transform nodeToParent() const;
    /// Node space to world space (every ancestor applied).
    Transform nodeToWorld() const;
    /// A point of this node's space in world space.
    Point convertToWorldSpace(Point local) const;
    /// A world point in this node's space.
    Point convertToNodeSpace(Point world) const;
    /// This node's position in world space.
    Point worldPosition() const;
    /// This node's position in the space of `other`'s parent (where `other`'s position lives).
    Point positionAsSeenBy(const Node& other) const;

    // --- actions ---
    /// Runs an action on this node; it first steps in the next frame. Returns the action.
    Action* runAction(Action* action);
    /// Stops and removes every action of this node.
    void stopAllActions();
    /// Stops and removes one action.
    void stopAction(Action* action);
    /// Stops and removes the first action with the tag.
    void stopActionByTag(int tag);
    /// The first running action with the tag, or null.
    Action* actionByTag(int tag) const;
    /// The number of actions running on this node.
    std::size_t runningActionCount() const;

    // --- scheduling ---
    /// Calls update(dt) every frame at `priority` (lower first) while the node runs.
    void scheduleUpdate(int priority = 0);
    /// Stops the per-frame update.
    void unscheduleUpdate();
    /// Calls a member selector every frame (interval 0) or every `interval` seconds while the node runs.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0) { scheduleSelector(static_cast<Selector>(selector), interval); }
    /// Stops a member selector.
    template <class T>
    void unschedule(void (T::*selector)(float)) { unscheduleSelector(static_cast<Selector>(selector)); }
    /// Whether a member selector is scheduled.
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const { return isSelectorScheduled(static_cast<Selector>(selector)); }
    /// The untyped forms of schedule, unschedule and isScheduled.
    void scheduleSelector(Selector selector, float interval);
    void unscheduleSelector(Selector selector);
    bool isSelectorScheduled(Selector selector) const;
    /// Removes the update and every selector of this node.
    void unscheduleAll();

    /// Visits the subtree for drawing: nothing when invisible, else draw() then the children.
    void visit();

private:
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int z_ = 0;
    int tag_ = -1;
    bool running_ = false;
    bool enterFinished_ = false;
    bool detaching_ = false;
    Point position_;
    Point anchor_;
    Size size_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
};

/// Whether the dispatchers hand input to a delegate shown by `node`: a node only while it runs, that
/// is on the running scene's tree (not on a scene pending, superseded or waiting below a pushed
/// one); a delegate that shows no node always.
inline bool takesInput(const Node* node) { return !node || node->isRunning(); }

}  // namespace eng
