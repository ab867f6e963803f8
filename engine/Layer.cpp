#include "engine/Layer.h"

#include "engine/Director.h"

namespace eng {

Layer::Layer() {
    setIgnoresAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
}

Layer* Layer::create() { return autoreleased(new Layer); }

}  // namespace eng
