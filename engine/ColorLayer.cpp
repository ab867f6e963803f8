/*
 * Keeps the fill colour in the node's own colour and opacity.
 */
#include "engine/ColorLayer.h"

namespace eng {

ColorLayer* ColorLayer::create(Color4 color, float width, float height) {
    auto* layer = autoreleased(new ColorLayer);
    layer->setFillColor(color);
    // One positive side is enough to replace the default size.
    if (width > 0 || height > 0) layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::setFillColor(Color4 color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

}  // namespace eng
