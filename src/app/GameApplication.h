// The application object: launches the router and follows the life cycle.
#pragma once

#include "engine/Application.h"

class GameApplication : public eng::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    // Nothing to prepare; true.
    bool initInstance() override;
    // Sets the frame interval to 1/60 s and starts the router; true.
    bool finishedLaunching() override;
    // Pauses the router and stops the music.
    void enteredBackground() override;
    // Resumes the router and plays the remembered music again.
    void willEnterForeground() override;
};
