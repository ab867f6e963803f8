/*
 * Reads the time through a replaceable function pointer, with std::time used while it is null.
 */
#include "util/WallClock.h"

#include <ctime>

namespace WallClock {

namespace {
Source g_source = nullptr;
}

long Now() { return g_source ? g_source() : static_cast<long>(std::time(nullptr)); }

void SetSource(Source source) { g_source = source; }

}  // namespace WallClock
