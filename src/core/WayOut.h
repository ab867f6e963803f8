// The way out of each screen, as the screen that builds it declares it: the item a player presses
// to leave, and whether the screen also leaves on the back key. The liveness audit's walk reads it.
#pragma once

#include <vector>

namespace eng {
class Node;
}  // namespace eng

namespace wayout {

struct Exit {
    eng::Node* item = nullptr;
    bool backKey = true;  // false: the screen takes no key, and the back key must change nothing
};

// Declares `item` the way out of the screen it stands on; it stays declared while it lives.
void Declare(eng::Node* item, bool backKey = true);
// The live declared ways out standing under `root` (on its tree), oldest first.
std::vector<Exit> Under(const eng::Node* root);

}  // namespace wayout
