/*
 * Splits a packed integer into four channels; 0xFF0000FF gives red 1, alpha 1.
 */
#include "engine/Color4F.h"

namespace eng {

Color4F MakeColor4F(int packed) {
    const auto bits = static_cast<uint32_t>(packed);
    auto channel = [bits](int shift) { return float((bits >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

}  // namespace eng
