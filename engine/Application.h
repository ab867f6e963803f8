// The application base: the shared application and its life-cycle hooks.
#pragma once

namespace eng {

/// Construction makes the object the shared application; the host drives the frames.
class Application {
public:
    /// Becomes the shared application.
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Stops being the shared application.
    virtual ~Application();

    /// The application constructed last (and not yet destroyed), or null.
    static Application* shared();

    /// Instance initialisation; true lets launching go on.
    virtual bool initInstance() { return true; }
    /// The application has finished launching.
    virtual bool finishedLaunching() { return true; }
    /// The application went to the background.
    virtual void enteredBackground() {}
    /// The application is about to come back to the foreground.
    virtual void willEnterForeground() {}
    /// Calls initInstance, then (when it succeeds) finishedLaunching; returns 0, or 1 on a failure.
    int run();
};

}  // namespace eng
