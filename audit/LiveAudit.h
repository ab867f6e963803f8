// What a player would notice, and the game can know, after an input: whatever is registered with
// the engine or the live values belongs to something on the stage, no scene outlives its frame,
// and the game still answers. Used by td-host --audit, fuzz_play and the whole-game tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class MenuItem;
class Node;
}  // namespace eng

namespace audit {

// Runs n frames of the caller's clock.
using Frames = std::function<void(int n)>;

// The findings of the passive checks, one line each; empty when every check holds:
// - every touch and key delegate, every per-frame update, selector and action target and every
//   observer of the live values and timer is shown on a scene on the stage (the running scene,
//   the scenes below a pushed one, the scene pending this frame) or declared long-lived by its
//   owner (for the process, or for a node on the stage);
// - no more scenes are alive than the stage holds and the next scene change lets go of.
std::vector<std::string> CheckRegistrations();

// The findings after an input that ran a frame: the frame has applied its scene change, so no
// scene is pending and none it superseded is kept.
std::vector<std::string> CheckSceneChangeApplied();

// Plays as a player who wants out, with frames between: answers each box by its first button,
// else presses the back key, and where that changes nothing presses the screen's declared way out;
// on a screen that takes no key the back key must change nothing. Empty once the game sends its
// exit command (the main menu's back key) within `steps` steps, else a finding naming the scene
// it was stuck on.
std::string WalkToMainMenu(const Frames& frames, int steps = 24);

// The visible, enabled menu items under a visible node, in tree order: what a player can tap.
std::vector<eng::MenuItem*> MenuItemsUnder(const eng::Node* node);

// The passive checks, then (when they hold) the walk and, where it ended, the passive checks and
// the scene-change check; the findings of the first that fails, empty when all hold.
std::vector<std::string> CheckAll(const Frames& frames);

}  // namespace audit
