#pragma once
#include <cstdint>
#include <string>

// An 8-bit RGBA colour.
struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static Colour FromHex(const std::string& hex);
    // A colour picked by a stable hash of the text, so that each name gets its own hue.
    static Colour FromName(const std::string& name, float saturation, float value);
    static Colour FromHsv(float hue, float saturation, float value);
    Colour Scaled(float factor) const;
    Colour Mixed(const Colour& other, float t) const;
    Colour WithAlpha(uint8_t alpha) const;
    Colour Grey() const;
};
