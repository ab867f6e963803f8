// A reference-counted pointer with a separate counter object.
#pragma once

namespace fund {
namespace memory {

template <bool Atomic>
class counter;

// The shared count of plain integers.
template <>
class counter<false> {
public:
    // Starts at one holder.
    counter() = default;
    virtual ~counter() {}

    int count = 1;
};

// The base of stshared_ptr: the object and the counter shared by every copy.
template <class T, bool A = false, bool B = false>
class _shared_baseptr {
public:
    // The object and its counter; both null for an empty value.
    class _ptr_data {
    public:
        _ptr_data() = default;
        _ptr_data(T* object, counter<false>* count) : object(object), count(count) {}
        virtual ~_ptr_data() {}

        // Drops one share: -1 without a counter, the count left while above 0, else 0 once the
        // object and the counter are deleted and both pointers cleared.
        int release() {
            if (!count) return -1;
            if (count->count > 0 && --count->count > 0) return count->count;
            delete object;
            delete count;
            object = nullptr;
            count = nullptr;
            return 0;
        }

        T* object = nullptr;
        counter<false>* count = nullptr;
    };

    // Empty: no object, no counter.
    _shared_baseptr() = default;
    // Owns the object with a new counter of 1, also for a null object.
    explicit _shared_baseptr(T* object) : m_data(object, new counter<false>()) {}
    // Shares the other's object and counter.
    _shared_baseptr(const _shared_baseptr& other) : m_data(other.m_data) { Share(); }
    // Releases this share, then shares the other's (nothing when it is this very value).
    _shared_baseptr& operator=(const _shared_baseptr& other) {
        if (this == &other) return *this;
        m_data.release();
        m_data = other.m_data;
        Share();
        return *this;
    }
    virtual ~_shared_baseptr() { m_data.release(); }

    // The object, or null.
    T* get() const { return m_data.object; }
    T* operator->() const { return m_data.object; }
    T& operator*() const { return *m_data.object; }
    explicit operator bool() const { return m_data.object != nullptr; }
    // The number of values sharing the counter; 0 without one.
    int use_count() const { return m_data.count ? m_data.count->count : 0; }
    // Drops this value's share as its destructor would; returns what _ptr_data::release returns.
    int release() {
        const int left = m_data.release();
        m_data = _ptr_data();
        return left;
    }

private:
    void Share() {
        if (m_data.count) ++m_data.count->count;
    }

    _ptr_data m_data;
};

}  // namespace memory

// The shared pointer the game holds its shared objects with; T needs a virtual destructor
// when the values may point to derived objects.
template <class T, class Base = memory::_shared_baseptr<T, false, false>>
class stshared_ptr : public Base {
public:
    stshared_ptr() = default;
    // Owns the object with a new counter of 1, also for a null object.
    explicit stshared_ptr(T* object) : Base(object) {}
    stshared_ptr(const stshared_ptr&) = default;
    stshared_ptr& operator=(const stshared_ptr&) = default;
    ~stshared_ptr() override {}
};

}  // namespace fund
