/*
 * Counts references by hand, and tells the autorelease pool and weak references when an object
 * dies.
 */
#include "engine/Object.h"

#include "engine/AutoreleasePool.h"

namespace eng {

Object::~Object() {
    if (alive_) *alive_ = false;
    if (pooled_ > 0) AutoreleasePool::shared().forget(this);
}

void Object::release() {
    if (--refs_ <= 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

// Made on first request, so an object nobody watches carries no flag.
std::shared_ptr<const bool> Object::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace eng
