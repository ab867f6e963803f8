/*
 * Counts scenes as they are built and destroyed, and sizes each from the director's window size,
 * read once on construction.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

std::size_t Scene::live_ = 0;

Scene::Scene() {
    ++live_;
    setIgnoresAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
}

Scene::~Scene() { --live_; }

Scene* Scene::create() { return autoreleased(new Scene); }

}  // namespace eng
