/*
 * Parses decimal text in a wider type, then narrows it to int.
 */
#include "datafile/ClampedInt.h"

#include <climits>
#include <cstdlib>

int ClampedAtoi(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    // Overflow here saturates, so even a 30-digit number ends at an int limit.
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
