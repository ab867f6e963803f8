/*
 * Picks an endless wave template at random, preferring those whose start number and flying
 * interval fit the current counters.
 */
#include "battledata/EndlessChoice.h"

#include "util/Random48.h"

#include <algorithm>

namespace {

// The next draw modulo n (n > 0).
size_t DrawBelow(size_t n) {
    // The unsigned cast keeps the remainder within 0 to n - 1.
    return static_cast<size_t>(static_cast<unsigned long>(Random48::Draw()) % n);
}

}  // namespace

bool IsAcceptable(const std::vector<GroupInfo>& wave, const EndlessState& state) {
    if (wave.empty()) return false;
    const GroupInfo& first = wave.front();
    // The first group speaks for the whole template; walking ones skip the interval test.
    return first.begin <= state.waveNo && (first.info.fly == 0 || state.wavesSinceFly >= state.flyInterval);
}

int ChooseEndlessTemplate(const std::vector<std::vector<GroupInfo>>& waves, const EndlessState& state) {
    // Checked beforehand because the redraw loop below would otherwise never end.
    const bool anyAcceptable = std::any_of(waves.begin(), waves.end(),
                                           [&state](const std::vector<GroupInfo>& w) { return IsAcceptable(w, state); });
    if (anyAcceptable) {
        for (;;) {
            const size_t i = DrawBelow(waves.size());
            if (IsAcceptable(waves[i], state)) return static_cast<int>(i);
        }
    }
    std::vector<int> withGroups;
    for (size_t i = 0; i < waves.size(); ++i) {
        if (!waves[i].empty()) withGroups.push_back(static_cast<int>(i));
    }
    if (withGroups.empty()) return -1;
    // This fallback ignores start number and interval.
    return withGroups[DrawBelow(withGroups.size())];
}
