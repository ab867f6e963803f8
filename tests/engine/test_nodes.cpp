/*
 * Checks the node tree: child order, ownership, enter and exit hooks, coordinate conversion, and
 * actions across removal. Nodes from create are autoreleased, so tests hold a Ref to what must
 * outlive a pool drain or a removal. Scenes start in the Director's next step, and from then on
 * adding or removing a child runs its hooks at once.
 */
#include <cmath>
#include <memory>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/ColorLayer.h"
#include "engine/Layer.h"
#include "engine/MoveTo.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// Lists the tags in child order, with a space after each, so one comparison covers the whole
// order.
std::string tags(const Node& parent) {
    std::string out;
    for (const Node* c : parent.children()) out += std::to_string(c->tag()) + " ";
    return out;
}

// The tolerance absorbs float rounding from rotation and scaling.
void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

class Hooks : public Node {
public:
    explicit Hooks(std::string* log) : log_(log) {}
    // The hooks log before calling the base, which passes the call on to the children, so a
    // parent's word comes before theirs.
    void onEnter() override { *log_ += "enter "; Node::onEnter(); }
    void onEnterFinished() override { *log_ += "finished "; Node::onEnterFinished(); }
    void onExit() override { *log_ += "exit "; Node::onExit(); }
    void cleanup() override { *log_ += "cleanup "; Node::cleanup(); }

private:
    std::string* log_;
};
}  // namespace

class Nodes : public EngineTest {
protected:
    std::string log;  // outlives the nodes, which the tear-down ends
};

TEST_F(Nodes, ChildrenSortByZThenInsertionOrder) {
    Ref<Node> root = Node::create();
    root->addChild(Node::create(), 5, 1);
    root->addChild(Node::create(), -1, 2);
    root->addChild(Node::create(), 5, 3);
    root->addChild(Node::create(), 0, 4);
    root->addChild(Node::create(), 5, 5);
    EXPECT_EQ(tags(*root), "2 4 1 3 5 ");
    // The same z again still moves the child behind its equals: 1 3 5 becomes 3 5 1.
    root->reorderChild(root->childByTag(1), 5);
    EXPECT_EQ(tags(*root), "2 4 3 5 1 ");
    root->reorderChild(root->childByTag(5), -2);
    EXPECT_EQ(tags(*root), "5 2 4 3 1 ");
}

TEST_F(Nodes, ParentHoldsOneReference) {
    Ref<Node> root = Node::create();
    Node* child = Node::create();
    root->addChild(child);
    // Drops the reference held by the pool since create, leaving the parent's.
    AutoreleasePool::shared().drain();
    EXPECT_EQ(child->refCount(), 1);
    EXPECT_EQ(child->parent(), root.get());
    root->addChild(child);  // already parented: ignored
    EXPECT_EQ(root->childCount(), 1u);
    bool gone = false;
    auto* tracked = new Tracked(&gone);
    root->addChild(tracked);
    tracked->release();
    // Removal does not free the node on the spot; its last reference is passed to the pool.
    root->removeChild(tracked);
    EXPECT_FALSE(gone) << "the last reference goes with the frame's drain";
    AutoreleasePool::shared().drain();
    EXPECT_TRUE(gone);
}

TEST_F(Nodes, PlainDeleteOfAParentedNode) {
    Ref<Node> root = Node::create();
    // Deleted by hand while parented: the destructor leaves the parent.
    auto* plain = new Tracked;
    root->addChild(plain);
    // Only the parent's reference is left, and the delete below bypasses the count.
    plain->release();
    delete plain;
    EXPECT_EQ(root->childCount(), 0u);

    // A subclass whose destructor removes itself first.
    struct SelfRemoving : Node {
        // Runs before Node's own destructor, which must then cope with having no parent.
        ~SelfRemoving() override { removeFromParent(); }
    };
    auto* self = new SelfRemoving;
    root->addChild(self);
    self->release();
    delete self;
    EXPECT_EQ(root->childCount(), 0u);
    // A deleted node still waiting in the pool would be released here a second time.
    AutoreleasePool::shared().drain();

    // With a smart pointer of the standard library.
    auto owned = std::make_unique<Tracked>();
    root->addChild(owned.get());
    // Deletes the node whatever its count, so leaving the parent is up to the destructor.
    owned.reset();
    EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(Nodes, HooksRunOnEnterExitAndCleanup) {
    Ref<Scene> scene = Scene::create();
    auto* a = autoreleased(new Hooks(&log));
    scene->addChild(a);
    Director::shared().runWithScene(scene.get());
    EXPECT_EQ(log, "");
    // The scene enters here, which is why the log was still empty after runWithScene.
    Director::shared().step(0.1f);
    EXPECT_EQ(log, "enter finished ");
    EXPECT_TRUE(a->isRunning());
    log.clear();
    a->addChild(autoreleased(new Hooks(&log)));
    EXPECT_EQ(log, "enter finished ");
    log.clear();
    a->removeFromParent(false);
    // One exit for the node and one for its child, and no cleanup, because false was passed.
    EXPECT_EQ(log, "exit exit ");

    // A child added while its parent enters finishes entering once, with the parent's subtree.
    struct Adder : Hooks {
        explicit Adder(std::string* log) : Hooks(log), sink(log) {}
        void onEnter() override {
            Hooks::onEnter();
            // The node already runs at this point, so the new child enters at once; its finished
            // call must wait for the parent's, or it would be logged twice. The count keeps a
            // later entry from adding another child.
            if (childCount() == 0) addChild(autoreleased(new Hooks(sink)));
        }
        std::string* sink;
    };
    auto* adder = autoreleased(new Adder(&log));
    log.clear();
    scene->addChild(adder);
    EXPECT_EQ(log, "enter enter finished finished ");

    // A hook that removes its own node while the node is being removed.
    struct Leaver : Node {
        void onExit() override {
            // Called from within a removal, so it must neither start a second one nor call onExit
            // without end.
            removeFromParent();
            Node::onExit();
        }
    };
    Node* leaver = autoreleased(new Leaver);
    scene->addChild(leaver);
    leaver->removeFromParent();
    EXPECT_EQ(leaver->parent(), nullptr);
    EXPECT_FALSE(leaver->isRunning());
}

TEST_F(Nodes, WorldSpaceHonoursEveryAncestor) {
    Ref<Node> root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2);
    auto* arm = Node::create();
    arm->setContentSize({10, 20});
    arm->setAnchorPoint({0.5f, 0.5f});
    arm->setPosition(10, 0);
    arm->setRotation(90);  // clockwise
    root->addChild(arm);
    // The arm's anchor (5, 10) sits at (10, 0) in root space, i.e. (120, 50) in the world.
    expectNear(arm->convertToWorldSpace({5, 10}), {120, 50});
    // One unit along the arm's x turns clockwise to −y, doubled by the root's scale.
    expectNear(arm->convertToWorldSpace({6, 10}), {120, 48});
    expectNear(arm->convertToNodeSpace({120, 48}), {6, 10});
    arm->setScaleY(3);
    // One unit along the arm's y turns to +x, tripled by its own scale and doubled by the root's:
    // 120 + 6.
    expectNear(arm->convertToWorldSpace({5, 11}), {126, 50});
    expectNear(arm->convertToNodeSpace(arm->convertToWorldSpace({1, 2})), {1, 2});

    auto* layerLike = Node::create();
    layerLike->setContentSize({100, 100});
    layerLike->setAnchorPoint({0.5f, 0.5f});
    layerLike->setIgnoresAnchor(true);
    layerLike->setPosition(1, 1);
    // The position places the bottom left corner; with the anchor in force this point would be
    // (-49, -49).
    expectNear(layerLike->convertToWorldSpace({0, 0}), {1, 1});
}

TEST_F(Nodes, BoundingBoxIsPositionMinusAnchorTimesSize) {
    Ref<Sprite> sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 40, 20));
    sprite->setPosition(100, 100);
    // 100 - 0.5 x 40 = 80 and 100 - 0.5 x 20 = 90. The point checked next is the far corner, which
    // counts as inside.
    EXPECT_EQ(sprite->boundingBox(), Rect(80, 90, 40, 20));
    EXPECT_TRUE(sprite->boundingBox().contains({120, 110}));
}

TEST_F(Nodes, ScenesAndLayersCoverTheDesignSizeAndIgnoreTheirAnchor) {
    Ref<Scene> scene = Scene::create();
    Layer* layer = Layer::create();
    ColorLayer* dim = ColorLayer::create({0, 0, 0, 128});
    ColorLayer* box = ColorLayer::create({10, 20, 30, 40}, 100, 50);
    scene->addChild(layer);
    layer->addChild(dim);
    layer->addChild(box);
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->contentSize(), Size(480, 320));
    EXPECT_EQ(dim->contentSize(), Size(480, 320));
    EXPECT_EQ(box->contentSize(), Size(100, 50));
    EXPECT_EQ(dim->fillColor(), Color4(0, 0, 0, 128));
    box->setOpacity(200);
    // Opacity replaces the alpha of 40 and leaves the other channels.
    EXPECT_EQ(box->fillColor(), Color4(10, 20, 30, 200));
    // The box shows its parent's offset alone, with no shift by half its size.
    expectNear(box->convertToWorldSpace({0, 0}), {10, 20});
}

TEST_F(Nodes, RemovalWithoutCleanupKeepsActionsForLater) {
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene.get());
    // A step of no time starts the scene without moving any action on.
    Director::shared().step(0);
    Ref<Node> a = Node::create(), b = Node::create();
    scene->addChild(a.get());
    scene->addChild(b.get());
    a->runAction(MoveBy::create(1, {10, 0}));
    b->runAction(MoveBy::create(1, {10, 0}));
    scene->removeAllChildren(false);
    Step(2, 0.25f);
    EXPECT_EQ(a->position(), Point(0, 0)) << "paused while out of the scene";
    scene->addChild(a.get());
    Step(1, 0.25f);
    // A quarter of the 10 points: the action went on from its start, without the half second spent
    // outside.
    EXPECT_EQ(a->position(), Point(2.5f, 0));
    // Removal with cleanup drops the action, so adding the node again does not resume it and it
    // stays at 2.5.
    scene->removeChild(a.get(), true);
    scene->addChild(a.get());
    scene->addChild(b.get());
    b->removeFromParent(true);
    Step(1, 0.25f);
    EXPECT_EQ(a->position(), Point(2.5f, 0));
    EXPECT_EQ(a->runningActionCount() + b->runningActionCount(), 0u);
}
