// The 48-bit generator as the rules draw from it; replaceable for tests.
#pragma once

namespace Globaldef {

// A generator in the form of lrand48: a non-negative number below 2^31.
using RandomFn = long (*)();

// Draws the next number from the current generator (lrand48 unless replaced).
long DrawRandom();
// Replaces the generator; null restores lrand48.
void SetRandomSource(RandomFn fn);

}  // namespace Globaldef
