/*
 * Holds references for the length of a frame: add() queues a pointer and counts it in the object's
 * pooled_, and drain() releases the queue batch by batch. forget() takes a pointer out of both
 * lists.
 */
#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Object.h"

namespace eng {

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool* pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::add(Object* object) {
    if (!object) return;
    objects_.push_back(object);
    ++object->pooled_;
}

void AutoreleasePool::drain() {
    if (draining_) return;
    draining_ = true;
    // A release can add objects; they land in objects_ and go in the next round.
    while (!objects_.empty()) {
        batch_.swap(objects_);
        for (std::size_t i = 0; i < batch_.size(); ++i) {
            Object* o = batch_[i];
            if (!o) continue;
            // Cleared before release(), so no batch slot points to an object destroyed there.
            batch_[i] = nullptr;
            --o->pooled_;
            o->release();
        }
        batch_.clear();
    }
    draining_ = false;
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void AutoreleasePool::forget(Object* object) {
    objects_.erase(std::remove(objects_.begin(), objects_.end(), object), objects_.end());
    std::replace(batch_.begin(), batch_.end(), object, static_cast<Object*>(nullptr));
}

}  // namespace eng
