// The pool that drops autoreleased references once per frame.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Object;

/// Holds autoreleased references until the next drain.
class AutoreleasePool {
public:
    /// The engine's pool; it lives for the whole process.
    static AutoreleasePool& shared();

    /// Takes over one reference of `object`; it is released at the next drain.
    void add(Object* object);
    /// Releases every held reference, also those added by destructors during the drain.
    void drain();
    /// The number of references held.
    std::size_t size() const { return objects_.size(); }
    /// Whether `object` is held at least once.
    bool contains(const Object* object) const;

private:
    friend class Object;
    void forget(Object* object);

    std::vector<Object*> objects_;
    std::vector<Object*> batch_;  // the references being released by a running drain
    bool draining_ = false;
};

}  // namespace eng
