// The director: the view, the scene stack and the frame loop.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace eng {

/// Runs scenes frame by frame. Frame order: 1. the scheduler's tick unless paused (updates by
/// priority with the action manager at 0, then selectors); 2. the pending scene change; 3. drawing;
/// 4. the autorelease pool's drain.
class Director {
public:
    /// The design size a view shows unless it is given another.
    static constexpr Size kDefaultDesignSize{480, 320};

    /// The engine's director; it lives for the whole process.
    static Director& shared();

    // --- view ---
    /// Attaches a view of `frameSize` pixels showing `designSize` (480 × 320 by default).
    void attachView(Size frameSize, Size designSize = kDefaultDesignSize);
    /// Whether a view has been attached.
    bool hasView() const { return hasView_; }
    /// The attached view's size in pixels.
    Size frameSize() const { return frameSize_; }
    /// The design size (kDefaultDesignSize until a view gives another).
    Size winSize() const { return designSize_; }
    /// A touch location of the view (design points, origin top left, y down) in design space
    /// (origin bottom left, y up).
    Point convertToDesign(Point viewPoint) const;
    /// A point of the view's frame in pixels (origin top left) as a view location in design
    /// points (the frame is stretched over the design size), for hosts that get pixel touches.
    Point frameToView(Point framePixel) const;
    /// The recorded frame interval in seconds (1/60 until set); the host's default dt.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // --- scenes ---
    /// Starts with a scene (it enters at the next frame's scene change). In every request below,
    /// the last request before a scene change wins; a scene it supersedes never enters: at that
    /// scene change, before the winner is applied, it is cleaned up (cleanup(), so its subtree's
    /// actions and selectors stop and its nodes let go of what they hold) and released.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the next scene change; the old one exits, is cleaned up and released.
    void replaceScene(Scene* scene);
    /// Pushes a scene; the old one exits without clean-up and stays below.
    void pushScene(Scene* scene);
    /// Pops the top scene (exit, clean-up, release); the one below enters again. Ignored without one below.
    void popScene();
    /// The scenes on the stack, bottom first.
    std::vector<Scene*> scenes() const;
    /// The scene that has entered last, or null before the first.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The number of scenes on the stack.
    std::size_t sceneCount() const { return stack_.size(); }
    /// Whether a scene change waits for the next frame.
    bool hasPendingChange() const { return pending_ != Change::None; }
    /// The scene the pending change brings on, or null.
    Scene* pendingScene() const { return pendingScene_.get(); }
    /// The superseded scenes the next scene change lets go of.
    std::vector<Scene*> supersededScenes() const;

    // --- frames ---
    /// Runs one frame of `dt` seconds in the fixed order.
    void step(float dt);
    /// The number of frames run.
    std::size_t frameCount() const { return frames_; }
    /// Pauses or resumes ticking (scheduler, selectors, actions) at once; frames still change scenes and draw.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- drawing state ---
    /// Reloads every texture; counted.
    void reloadAllTextures();
    /// Restores the default drawing state; counted.
    void restoreDrawingState();
    /// How often textures were reloaded and the drawing state restored.
    std::size_t textureReloadCount() const { return textureReloads_; }
    std::size_t drawingStateRestoreCount() const { return drawingRestores_; }

    /// Ends all scenes, drops every action and every node's selectors and updates, empties the
    /// caches, the pool, the recorders (audio, message box, drawing), the touch and key
    /// dispatchers and the purchase manager: the engine as at process start.
    /// Plain update targets (the action manager, process singletons) and file settings stay.
    void reset();

private:
    enum class Change { None, Run, Replace, Push, Pop };

    void request(Change change, Scene* scene);
    void applyPendingChange();
    void dropSuperseded();
    bool isOnStage(const Scene* scene) const;
    static void enter(Scene* scene);
    static void leave(Scene* scene, bool cleanup);

    bool hasView_ = false;
    Size frameSize_ = kDefaultDesignSize;
    Size designSize_ = kDefaultDesignSize;
    double frameInterval_ = 1.0 / 60;
    std::vector<Ref<Scene>> stack_;
    Change pending_ = Change::None;
    Ref<Scene> pendingScene_;
    std::vector<Ref<Scene>> superseded_;  // pending scenes that lost to a later request
    bool paused_ = false;
    std::size_t frames_ = 0;
    std::size_t textureReloads_ = 0;
    std::size_t drawingRestores_ = 0;
};

}  // namespace eng
