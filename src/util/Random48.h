// The 48-bit random generator; its draws can be replaced so that tests script them.
#pragma once

namespace Random48 {

// A generator in the form of lrand48: a non-negative number below 2^31.
using Source = long (*)();

// Seeds the 48-bit generator (srand48).
void Seed(long seed);
// The next number from the current generator (lrand48 unless replaced).
long Draw();
// Replaces the generator; null restores lrand48.
void SetSource(Source source);

}  // namespace Random48
