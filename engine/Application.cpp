/*
 * Tracks the most recently constructed application and turns its launch hooks into an exit code.
 */
#include "engine/Application.h"

namespace eng {

namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
    // Destroying an older application leaves a newer one shared.
    if (current == this) current = nullptr;
}

Application* Application::shared() { return current; }

int Application::run() {
    if (!initInstance()) return 1;
    return finishedLaunching() ? 0 : 1;
}

}  // namespace eng
