// Whatever lies under a box or pop-up in a test: it takes every touch that reaches it.
#pragma once

#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"

class TouchBelow : public eng::TouchDelegate {
public:
    // Registered at priority 0, swallowing, as the battle layer and the screens are.
    TouchBelow() { eng::TouchDispatcher::shared().addDelegate(this, 0, true); }
    bool touchBegan(eng::Touch*, eng::Event*) override { return ++seen, true; }
    // The touches that began here.
    int seen = 0;
};
