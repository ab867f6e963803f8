// A layer filled with one colour.
#pragma once

#include "engine/Layer.h"

namespace eng {

/// A layer drawn as a rectangle of one colour and opacity.
class ColorLayer : public Layer {
public:
    /// An autoreleased colour layer; width and height 0 mean the design size.
    static ColorLayer* create(Color4 color, float width = 0, float height = 0);
    /// The colour with the current opacity as alpha.
    Color4 fillColor() const { return {color().r, color().g, color().b, opacity()}; }
    void setFillColor(Color4 color);
};

}  // namespace eng
