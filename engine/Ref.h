// Owner types for reference-counted objects: a strong and a weak pointer.
#pragma once

#include <memory>
#include <utility>

#include "engine/Object.h"

namespace eng {

/// Holds one reference to an object for as long as it points at it.
template <class T>
class Ref {
public:
    /// Points at nothing.
    Ref() = default;
    /// Retains `p` (may be null).
    Ref(T* p) : p_(p) { if (p_) p_->retain(); }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Ref() { reset(); }
    Ref& operator=(const Ref& o) { Ref(o).swap(*this); return *this; }
    Ref& operator=(Ref&& o) noexcept { Ref(std::move(o)).swap(*this); return *this; }
    Ref& operator=(T* p) { Ref(p).swap(*this); return *this; }

    /// Takes over a reference the caller already holds (no retain).
    static Ref adopt(T* p) { Ref r; r.p_ = p; return r; }
    /// Releases the object and points at nothing.
    void reset() { if (T* p = std::exchange(p_, nullptr)) p->release(); }
    /// Forgets the object without releasing it (for an object already being destroyed).
    void abandon() { p_ = nullptr; }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    /// The object, or null.
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

/// Keeps an object alive while one of its own handlers runs and releases it afterwards; an object
/// deleted by hand meanwhile is not touched again. Null (or a non-engine object) keeps nothing.
class KeepAlive {
public:
    explicit KeepAlive(Object* p) : p_(p) {
        if (!p_) return;
        alive_ = p_->aliveFlag();
        p_->retain();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
    ~KeepAlive() {
        if (p_ && *alive_) p_->release();
    }

private:
    Object* p_;
    std::shared_ptr<const bool> alive_;
};

/// Points at an object without keeping it alive; reads null once the object is destroyed.
template <class T>
class WeakRef {
public:
    /// Watches nothing.
    WeakRef() = default;
    /// Watches `p` (may be null).
    WeakRef(T* p) : p_(p) { if (p_) alive_ = p_->aliveFlag(); }
    /// The object, or null once it is gone.
    T* get() const { return (p_ && alive_ && *alive_) ? p_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* p_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace eng
