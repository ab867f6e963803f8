// A screen that closes once: its first close latches, and entering again opens the latch (the
// store pushed in the frame of a close has popped, so that close never took effect).
#pragma once

#include "engine/Scene.h"

class ClosingScene : public eng::Scene {
public:
    // Whether the screen has started closing.
    bool IsClosing() const { return m_closing; }
    // Opens the latch, then enters.
    void onEnter() override;

protected:
    // Starts the one close; false when it has already started.
    bool BeginClose();

private:
    bool m_closing = false;
};
