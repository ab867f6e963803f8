#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene::Scene() {
    setIgnoresAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
}

Scene* Scene::create() { return autoreleased(new Scene); }

}  // namespace eng
