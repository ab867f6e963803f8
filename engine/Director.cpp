/*
 * Runs the frame loop and owns the scene stack. Scene requests only store a pending change, which
 * step() applies after the scheduler's tick and before drawing, so a handler never loses its scene
 * in mid-call. The pool is drained last, which keeps autoreleased objects usable for the rest of
 * their frame. reset() takes all of this down in order and ends by assigning a fresh Director.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/Audio.h"
#include "engine/AutoreleasePool.h"
#include "engine/DrawRecord.h"
#include "engine/KeyDispatcher.h"
#include "engine/MessageBox.h"
#include "engine/PurchaseManager.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextMetrics.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Director& Director::shared() {
    static Director* director = new Director;
    return *director;
}

void Director::attachView(Size frameSize, Size designSize) {
    hasView_ = true;
    frameSize_ = frameSize;
    designSize_ = designSize;
}

// With a design height of 320, y = 20 from the top becomes 300 from the bottom.
Point Director::convertToDesign(Point p) const { return {p.x, designSize_.height - p.y}; }

Point Director::frameToView(Point p) const {
    // A 960-pixel frame showing 480 points gives 0.5, so pixel 100 becomes point 50. An empty
    // frame side gives a factor of 1.
    const float sx = frameSize_.width > 0 ? designSize_.width / frameSize_.width : 1;
    const float sy = frameSize_.height > 0 ? designSize_.height / frameSize_.height : 1;
    return {p.x * sx, p.y * sy};
}

void Director::runWithScene(Scene* scene) { request(Change::Run, scene); }

void Director::replaceScene(Scene* scene) { request(Change::Replace, scene); }

void Director::pushScene(Scene* scene) { request(Change::Push, scene); }

void Director::popScene() { request(Change::Pop, nullptr); }

void Director::request(Change change, Scene* scene) {
    // A null scene is ignored and leaves an earlier request standing.
    if (change != Change::Pop && !scene) return;
    pending_ = change;
    // An earlier pending scene never enters; it is let go at the scene change, since the request
    // may come from one of its own handlers.
    if (pendingScene_) superseded_.push_back(std::move(pendingScene_));
    // Null for a pop, which brings on no new scene.
    pendingScene_ = scene;
}

std::vector<Scene*> Director::scenes() const {
    std::vector<Scene*> list;
    for (const Ref<Scene>& s : stack_) list.push_back(s.get());
    return list;
}

std::vector<Scene*> Director::supersededScenes() const {
    std::vector<Scene*> list;
    for (const Ref<Scene>& s : superseded_) list.push_back(s.get());
    return list;
}

// Covers a scene that was requested again after being superseded, or is already on the stack; such
// a scene must not be cleaned up.
bool Director::isOnStage(const Scene* scene) const {
    if (scene == pendingScene_.get()) return true;
    for (const Ref<Scene>& s : stack_)
        if (s.get() == scene) return true;
    return false;
}

void Director::dropSuperseded() {
    // The list is emptied first, so a request made during a clean-up appends to a fresh list and
    // not to the one being walked.
    std::vector<Ref<Scene>> dropped;
    dropped.swap(superseded_);
    for (Ref<Scene>& scene : dropped)
        if (!isOnStage(scene.get())) scene->cleanup();
}

void Director::enter(Scene* scene) {
    scene->onEnter();
    scene->onEnterFinished();
}

void Director::leave(Scene* scene, bool cleanup) {
    if (scene->isRunning()) scene->onExit();
    if (cleanup) scene->cleanup();
}

void Director::applyPendingChange() {
    // Runs while pendingScene_ is still set, since isOnStage() looks at it. A request made by a
    // clean-up here is picked up below.
    dropSuperseded();
    const Change change = pending_;
    Ref<Scene> next = std::move(pendingScene_);
    // Cleared before any scene handler runs, so a request made in onEnter() or onExit() stays
    // pending for the next frame.
    pending_ = Change::None;
    switch (change) {
        case Change::None:
            return;
        case Change::Run:
        case Change::Replace:
            if (!stack_.empty()) {
                // Only the top scene is replaced; those below stay. The local reference keeps the
                // old scene alive through its exit and clean-up.
                Ref<Scene> old = std::move(stack_.back());
                stack_.pop_back();
                leave(old.get(), true);
            }
            stack_.push_back(next);
            enter(next.get());
            return;
        case Change::Push:
            if (!stack_.empty()) leave(stack_.back().get(), false);
            stack_.push_back(next);
            enter(next.get());
            return;
        case Change::Pop:
            if (stack_.size() < 2) return;
            Ref<Scene> old = std::move(stack_.back());
            stack_.pop_back();
            leave(old.get(), true);
            // Lets go of the popped scene before the one below enters.
            old.reset();
            enter(stack_.back().get());
            return;
    }
}

void Director::step(float dt) {
    ++frames_;
    ActionManager::shared();  // registers itself with the scheduler at priority 0
    if (!paused_) Scheduler::shared().tick(dt);
    // Also runs while paused, as do drawing and the drain.
    applyPendingChange();
    DrawRecord::shared().beginFrame(frames_);
    if (Scene* scene = runningScene()) scene->visit();
    AutoreleasePool::shared().drain();
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::reloadAllTextures() {
    TextureCache::shared().reloadAll();
    ++textureReloads_;
}

void Director::restoreDrawingState() { ++drawingRestores_; }

void Director::reset() {
    pending_ = Change::None;
    // Handed to the superseded list so that a scene that never entered is cleaned up too.
    if (pendingScene_) superseded_.push_back(std::move(pendingScene_));
    dropSuperseded();
    while (!stack_.empty()) {
        Ref<Scene> top = std::move(stack_.back());
        stack_.pop_back();
        leave(top.get(), true);
    }
    // Drops what the ended scenes left in the pool before the managers and caches are cleared; the
    // second drain below takes whatever those clears add.
    AutoreleasePool::shared().drain();
    ActionManager::shared().clear();
    Scheduler::shared().clearNodes();
    Scheduler::shared().setUpdatePaused(&ActionManager::shared(), false);
    SpriteFrameCache::shared().clear();
    TextureCache::shared().clear();
    AutoreleasePool::shared().drain();
    Audio::shared().reset();
    MessageBox::shared().reset();
    TouchDispatcher::shared().removeAllDelegates();
    TouchDispatcher::shared().cancelAllTouches();
    KeyDispatcher::shared().removeAllDelegates();
    PurchaseManager::shared().reset();
    DrawRecord::shared().clear();
    TextMetrics::setShared(nullptr);
    *this = Director();
}

}  // namespace eng
