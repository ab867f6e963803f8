#include "rules/RandomDraw.h"

#include <cstdlib>

namespace Globaldef {

namespace {
RandomFn g_source = nullptr;
}

long DrawRandom() { return g_source ? g_source() : lrand48(); }

void SetRandomSource(RandomFn fn) { g_source = fn; }

}  // namespace Globaldef
