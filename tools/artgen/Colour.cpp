/*
 * Builds 8-bit colours from hex text, HSV values or a hashed name, and derives new ones by
 * scaling, mixing or greying; channels worked out in floats pass through Clamp on their way back
 * to bytes.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamps before the cast, because converting an out-of-range float to uint8_t is undefined;
// fractions are cut off, not rounded.
uint8_t Clamp(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

// Computed here rather than with std::hash, whose values may differ between libraries and would
// change the colours.
uint32_t StableHash(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

Colour Colour::FromHex(const std::string& hex) {
    // "5a9e3c" becomes 90, 158, 60; text that does not start with a hex number makes stoul throw.
    unsigned long v = std::stoul(hex, nullptr, 16);
    return Colour{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
}

Colour Colour::FromHsv(float hue, float saturation, float value) {
    // Whole turns drop out, so hue 1.25 equals 0.25: h is 1.5, which at full saturation and value
    // gives x 0.5 and the colour 127, 255, 0.
    float h = std::fmod(hue, 1.0f) * 6.0f;
    float c = value * saturation, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return Colour{Clamp((r + m) * 255), Clamp((g + m) * 255), Clamp((b + m) * 255), 255};
}

Colour Colour::FromName(const std::string& name, float saturation, float value) {
    return FromHsv((StableHash(name) % 360) / 360.0f, saturation, value);
}

Colour Colour::Scaled(float factor) const { return Colour{Clamp(r * factor), Clamp(g * factor), Clamp(b * factor), a}; }

Colour Colour::Mixed(const Colour& o, float t) const {
    return Colour{Clamp(r + (o.r - r) * t), Clamp(g + (o.g - g) * t), Clamp(b + (o.b - b) * t), Clamp(a + (o.a - a) * t)};
}

Colour Colour::WithAlpha(uint8_t alpha) const { return Colour{r, g, b, alpha}; }

Colour Colour::Grey() const {
    uint8_t y = Clamp(0.3f * r + 0.59f * g + 0.11f * b);
    return Colour{y, y, y, a};
}
