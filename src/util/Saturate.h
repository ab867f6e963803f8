// Adding to a counter without overflow.
#pragma once

#include <limits>
#include <type_traits>

// Adds n to value, stopping at the type's maximum or lowest value instead of overflowing.
template <typename T>
void AddSaturated(T& value, long long n) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        const long double sum = static_cast<long double>(value) + n;
        value = sum > Limits::max() ? Limits::max() : sum < Limits::lowest() ? Limits::lowest() : static_cast<T>(sum);
    } else {
        static_assert(sizeof(T) < sizeof(long long), "the sum is taken in long long");
        const long long sum = n > 0 ? (value > Limits::max() - n ? Limits::max() : value + n)
                                    : (value < Limits::lowest() - n ? Limits::lowest() : value + n);
        value = static_cast<T>(sum);
    }
}
