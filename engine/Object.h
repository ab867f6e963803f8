// Intrusive reference counting: the base of every engine object.
#pragma once

#include <memory>

namespace eng {

/// A reference-counted object; `new` gives count 1, `release` to 0 deletes it.
class Object {
public:
    /// A new object holds one reference, its creator's.
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    /// Leaves the autorelease pool if it is still there and tells weak references it is gone.
    virtual ~Object();

    /// Adds one reference.
    void retain() { ++refs_; }
    /// Drops one reference; deletes the object when none is left.
    void release();
    /// Hands one reference to the autorelease pool, which drops it at its next drain; returns this.
    Object* autorelease();
    /// The number of references held.
    int refCount() const { return refs_; }
    /// How many of those references the pool holds.
    int pooledCount() const { return pooled_; }

    /// A flag that turns false when this object is destroyed (for weak references).
    std::shared_ptr<const bool> aliveFlag();

private:
    friend class AutoreleasePool;
    int refs_ = 1;
    int pooled_ = 0;
    std::shared_ptr<bool> alive_;
};

/// Autoreleases a freshly made object and returns it with its own type.
template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

}  // namespace eng
