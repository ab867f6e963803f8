// A colour of four floats, each from 0 to 1.
#pragma once

#include <cstdint>

namespace eng {

/// Red, green, blue and alpha as floats from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

/// Unpacks a colour packed with red in the lowest byte and alpha in the highest.
Color4F MakeColor4F(int packed);

}  // namespace eng
