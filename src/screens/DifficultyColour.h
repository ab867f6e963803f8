// The colour of each difficulty's name on the screens.
#pragma once

#include "engine/Geometry.h"

// Normal green, Nightmare yellow, Hell red; values outside 0..2 read as white.
inline eng::Color3 DifficultyColour(int difficulty) {
    switch (difficulty) {
        case 0: return {0, 255, 0};
        case 1: return {255, 255, 0};
        case 2: return {255, 0, 0};
        default: return {255, 255, 255};
    }
}
