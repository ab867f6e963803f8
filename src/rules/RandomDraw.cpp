/*
 * Forwards to Random48, whose source also feeds the loot and critical rolls.
 */
#include "rules/RandomDraw.h"

#include "util/Random48.h"

namespace Globaldef {

long DrawRandom() { return Random48::Draw(); }

void SetRandomSource(RandomFn fn) { Random48::SetSource(fn); }

}  // namespace Globaldef
