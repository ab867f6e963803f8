#include "rules/EnabledKinds.h"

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
    if (kind < 0 || kind >= Globaldef::kSoliderKinds || !Enabled(kind)) return -1;
    int index = 0;
    for (int k = 0; k < kind; ++k) index += Enabled(k);
    return index;
}

}  // namespace EnabledKinds
