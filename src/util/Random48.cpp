/*
 * Draws go through a replaceable function pointer, with lrand48 used while it is null.
 */
#include "util/Random48.h"

#include <cstdlib>

namespace Random48 {

namespace {
Source g_source = nullptr;
}

void Seed(long seed) { srand48(seed); }

long Draw() { return g_source ? g_source() : lrand48(); }

void SetSource(Source source) { g_source = source; }

}  // namespace Random48
