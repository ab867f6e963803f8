// The choice of an endless wave among the wave templates.
#pragma once

#include <vector>

#include "battlemodel/GroupInfo.h"

// The endless counters the choice looks at.
struct EndlessState {
    int waveNo = 0;         // endless waves created so far
    int wavesSinceFly = 1;  // 1 after a flying wave, one more after every walking wave
    int flyInterval = 0;    // wavesSinceFly a flying template needs
};

// True when the template has groups, its first group may come at state.waveNo and its fly rule holds.
bool IsAcceptable(const std::vector<GroupInfo>& wave, const EndlessState& state);

// Index of the drawn template: redraws among all until an acceptable one, or, when none is
// acceptable, one draw among those with groups; -1 when no template has a group.
int ChooseEndlessTemplate(const std::vector<std::vector<GroupInfo>>& waves, const EndlessState& state);
