// Adding to a counter without overflow.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// Adds n to value, stopping at the type's maximum or lowest value instead of overflowing; every n
// of long long is taken, the most negative one included, for signed and unsigned types alike.
// A float sum beyond the largest finite floats stops there; a value that is already infinite or
// not a number is left as it is, since no finite addend changes it.
template <typename T>
void AddSaturated(T& value, long long n) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return;
        const long double sum = static_cast<long double>(value) + n;
        value = sum > Limits::max() ? Limits::max() : sum < Limits::lowest() ? Limits::lowest() : static_cast<T>(sum);
    } else {
        static_assert(sizeof(T) < sizeof(long long), "the room to each limit is taken in long long");
        // Both distances lie within the range of long long, so nothing below can overflow.
        const long long up = static_cast<long long>(Limits::max()) - static_cast<long long>(value);
        const long long down = static_cast<long long>(Limits::lowest()) - static_cast<long long>(value);
        if (n > up) value = Limits::max();
        else if (n < down) value = Limits::lowest();
        else value = static_cast<T>(static_cast<long long>(value) + n);
    }
}
