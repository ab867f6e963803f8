// Colours of the description texts.
#pragma once

#include <cstdint>

// A three-byte RGB colour; the UI converts it to the engine's colour.
struct TextColour {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool operator==(const TextColour& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const TextColour& o) const { return !(*this == o); }
};

namespace TextColours {
constexpr TextColour White{255, 255, 255};
constexpr TextColour Green{0, 255, 0};
constexpr TextColour Orange{255, 111, 0};
constexpr TextColour Yellow{255, 255, 0};
}  // namespace TextColours
