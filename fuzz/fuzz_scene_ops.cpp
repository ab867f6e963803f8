// Plays bytes as a script of tree, action and scheduling operations, many of them from inside
// callbacks, so the sanitizers can watch removal and deletion in every order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Animate.h"
#include "engine/AutoreleasePool.h"
#include "engine/BezierTo.h"
#include "engine/CallFunction.h"
#include "engine/Delay.h"
#include "engine/Director.h"
#include "engine/FollowNode.h"
#include "engine/MoveTo.h"
#include "engine/Ref.h"
#include "engine/Repeat.h"
#include "engine/RotateTowards.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Speed.h"
#include "engine/Sprite.h"
#include "engine/StretchTo.h"

namespace {

class Script;

// A node whose selector plays the next operation of the script.
class ScriptNode : public eng::Sprite {
public:
    explicit ScriptNode(Script* script) : script_(script) {}
    void tick(float);
    void update(float) override { tick(0); }

private:
    // Borrowed: the Script has to outlive each callback that can still reach this node.
    Script* script_;
};

// The read position is shared with the callbacks, so one that fires during a step consumes bytes
// the main loop would otherwise have played. Adding, removing or moving a next() call therefore
// changes how the rest of an input plays.
class Script {
public:
    Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    void run() {
        eng::Director& director = eng::Director::shared();
        scene_ = eng::Scene::create();
        director.runWithScene(scene_.get());
        director.step(0);
        while (at_ < size_) play(next());
        // The director is reset while the owned nodes, the animation and the scene are still held
        // here. The pool is drained last, so autoreleased objects do not carry over into the next
        // input; scene_ keeps its reference until the Script itself is destroyed.
        director.reset();
        owned_.clear();
        animation_.reset();
        eng::AutoreleasePool::shared().drain();
    }

    // One operation; `depth` bounds operations started from callbacks.
    void play(uint8_t op, int depth = 0) {
        // A byte of 40 gives 40 % 18 = 4, a chain. A new operation needs both a case and a larger
        // divisor, which remaps existing inputs.
        switch (op % 18) {
            case 0: addTo(pick(), eng::autoreleased(new ScriptNode(this))); break;
            case 1: addOwned(); break;
            case 2: if (eng::Node* n = pick()) n->removeFromParent(next() & 1); break;
            // The unique_ptr deletes the node at once, even while it is still in the tree or has
            // running actions.
            case 3: if (!owned_.empty()) owned_.erase(owned_.begin() + next() % owned_.size()); break;
            case 4: runChain(depth); break;
            case 5: if (eng::Node* n = pick()) n->stopAllActions(); break;
            case 6: if (depth == 0) eng::Director::shared().step(float(next() % 8) / 16); break;  // frames come from the host only
            case 7: if (eng::Node* n = pick(); n && n->parent()) n->parent()->reorderChild(n, int(next() % 5) - 2); break;
            case 8: follow(); break;
            case 9: if (auto* n = dynamic_cast<ScriptNode*>(pick())) n->schedule(&ScriptNode::tick, float(next() % 3) / 10); break;
            case 10: replaceScene(); break;
            case 11: if (eng::Node* n = pick()) n->removeAllChildren(next() & 1); break;
            case 12: pushScene(); break;
            case 13: eng::Director::shared().popScene(); break;
            case 14: togglePause(); break;
            case 15: animate(); break;
            case 16: if (auto* n = dynamic_cast<ScriptNode*>(pick())) n->scheduleUpdate(int(next() % 3) - 1); break;
            case 17: spawn(depth); break;
        }
    }

    // Past the end each read gives 0, so an operation cut short still completes, and a callback
    // that fires then plays case 0.
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

    // A node of the current tree (or the scene), or null.
    eng::Node* pick() {
        // The list is rebuilt for each pick because earlier operations may have deleted nodes. The
        // scene comes first, so a byte of 0 picks it, and one byte reaches only the first 256
        // nodes.
        std::vector<eng::Node*> all;
        collect(scene_.get(), all);
        return all.empty() ? nullptr : all[next() % all.size()];
    }

private:
    static void collect(eng::Node* n, std::vector<eng::Node*>& out) {
        if (!n) return;
        out.push_back(n);
        for (eng::Node* c : n->children()) collect(c, out);
    }

    void addTo(eng::Node* parent, eng::Node* child) {
        if (parent) parent->addChild(child, int(next() % 5) - 2);
    }

    void addOwned() {
        owned_.emplace_back(new ScriptNode(this));  // held by the creation reference, deleted by hand
        addTo(pick(), owned_.back().get());
    }

    void runChain(int depth) {
        eng::Node* n = pick();
        if (!n) return;
        const uint8_t inner = next();
        // The operation byte is read now, not when the call fires, so a repeated chain plays the
        // same operation each time. A chain started at depth 0 plays at depth 1, and so on; one
        // started at depth 3 plays nothing, which ends the nesting.
        auto* call = eng::CallFunction::create([this, inner, depth] {
            if (depth < 3) play(inner, depth + 1);
        });
        eng::TimedAction* chain = eng::Sequence::create({eng::MoveBy::create(float(next() % 4) / 8, {1, 1}), call, eng::Delay::create(0.1f)});
        switch (next() % 3) {
            case 0: n->runAction(chain); break;
            case 1: n->runAction(eng::Speed::create(eng::RepeatForever::create(chain), float(next() % 4) / 2)); break;
            case 2: n->runAction(eng::Repeat::create(chain, next() % 4)); break;
        }
    }

    void follow() {
        eng::Node* a = pick();
        // Both picks may return the same node, so a node can follow and turn towards itself.
        eng::Node* b = pick();
        if (!a || !b) return;
        a->runAction(eng::FollowNode::create(b, {1, 0}));
        b->runAction(eng::RotateTowards::create(0.2f, a));
    }

    void pushScene() {
        scene_ = eng::Scene::create();
        eng::Director::shared().pushScene(scene_.get());
    }

    void togglePause() {
        eng::Director& d = eng::Director::shared();
        if (d.isPaused()) d.resume();
        else d.pause();
    }

    // An animation on a sprite, its frame list replaced now and then.
    void animate() {
        auto* n = dynamic_cast<ScriptNode*>(pick());
        if (!n) return;
        // The first use reads no byte here, because the missing animation decides alone. Later an
        // odd byte swaps the frames of the animation that earlier actions were created from,
        // possibly while they run. The new list has 0 to 3 frames, so it can be empty.
        if (!animation_ || (next() & 1)) {
            eng::FrameList* frames = eng::FrameList::create();
            for (int i = next() % 4; i > 0; --i) frames->append(eng::SpriteFrame::create(nullptr, eng::Rect(float(i), 0, 4, 4)));
            if (animation_) animation_->setFrames(frames);
            else animation_ = eng::Animation::create(frames, 0.05f);
        }
        n->runAction(eng::Speed::create(eng::RepeatForever::create(eng::Animate::create(animation_.get())), float(next() % 3)));
    }

    void spawn(int depth) {
        eng::Node* a = pick();
        eng::Node* b = pick();
        if (!a || !b) return;
        const uint8_t inner = next();
        auto* call = eng::CallFunction::create([this, inner, depth] {
            if (depth < 3) play(inner, depth + 1);
        });
        // The three parts end at different times: 0.2 s, 0.3 s and a delay of 0, 0.1 or 0.2 s, so
        // the call can fire while the other two still run.
        a->runAction(eng::Spawn::create({eng::StretchTo::create(0.2f, {0, 0}, b), eng::BezierTo::create(0.3f, {0, 9}, {9, 9}, {9, 0}),
                                         eng::Sequence::create({eng::Delay::create(float(next() % 3) / 10), call})}));
    }

    void replaceScene() {
        scene_ = eng::Scene::create();
        eng::Director::shared().replaceScene(scene_.get());
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    // The scene created last. A pop does not change it, so pick() may then work on a tree that is
    // no longer running.
    eng::Ref<eng::Scene> scene_;
    eng::Ref<eng::Animation> animation_;
    std::vector<std::unique_ptr<ScriptNode>> owned_;
};

// Depth 3 keeps a tick from stepping the director inside a step, and chains it starts make no
// further calls.
void ScriptNode::tick(float) { script_->play(script_->next(), 3); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script(data, size).run();
    return 0;
}
