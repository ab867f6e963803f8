// Truncation of computed numbers to int.
#pragma once

#include <climits>

namespace Globaldef {

// Truncates toward zero; NaN gives 0 and values beyond the int range saturate.
inline int TruncToInt(double x) {
    if (!(x == x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

}  // namespace Globaldef

#include <cfloat>

namespace Globaldef {

// Narrows to float, saturating at the largest finite floats; NaN stays NaN.
inline float NarrowToFloat(double x) {
    if (x > static_cast<double>(FLT_MAX)) return FLT_MAX;
    if (x < -static_cast<double>(FLT_MAX)) return -FLT_MAX;
    return static_cast<float>(x);
}

}  // namespace Globaldef
