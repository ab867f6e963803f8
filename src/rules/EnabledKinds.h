// The soldier kinds a player can field: those the open save has unlocked and the tables describe,
// in kind order. The battle's control bar and the equipment screen list their kind buttons so.
#pragma once

#include <vector>

namespace EnabledKinds {

// The kinds, in kind order.
std::vector<int> List();
// The place of a kind among them, or -1 when it is not one.
int IndexOf(int kind);

}  // namespace EnabledKinds
