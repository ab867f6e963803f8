/*
 * Works out the list afresh on each call from the open save and the current soldier tables, so
 * positions can shift after an unlock.
 */
#include "rules/EnabledKinds.h"

#include <algorithm>
#include <cstddef>

#include "rules/CSoliderData.h"
#include "rules/SoliderType.h"
#include "state/CGStorageData.h"

namespace EnabledKinds {

namespace {
bool Enabled(int kind) {
    return CGStorageData::Instance().gameData.solider[static_cast<std::size_t>(kind)] != 0 &&
           !CSoliderData::Instance().GetSoliderInfo(kind).empty();
}
}  // namespace

std::vector<int> List() {
    std::vector<int> kinds;
    for (int kind = 0; kind < Globaldef::kSoliderKinds; ++kind)
        if (Enabled(kind)) kinds.push_back(kind);
    return kinds;
}

int IndexOf(int kind) {
    // With only kinds 0 and 2 enabled, kind 2 is at position 1.
    const std::vector<int> kinds = List();
    const auto at = std::find(kinds.begin(), kinds.end(), kind);
    return at == kinds.end() ? -1 : static_cast<int>(at - kinds.begin());
}

}  // namespace EnabledKinds
