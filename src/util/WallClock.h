// The wall clock in whole seconds; replaceable so that tests and the host can set the time.
#pragma once

namespace WallClock {

// A clock in the form of the C library's time: seconds since the epoch.
using Source = long (*)();

// The current time from the current clock (the C library's time unless replaced).
long Now();
// Replaces the clock; null restores the C library's time.
void SetSource(Source source);

}  // namespace WallClock
