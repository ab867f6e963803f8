// The four soldier kinds.
#pragma once

namespace Globaldef {

// Soldier kinds, also the index of their tables and equipment; 4 means none.
enum SOLIDER_TYPE { SOLIDER_GUN = 0, SOLIDER_TANK = 1, SOLIDER_TOWER = 2, SOLIDER_ML = 3, SOLIDER_NONE = 4 };

// Number of soldier kinds.
constexpr int kSoliderKinds = 4;

}  // namespace Globaldef
