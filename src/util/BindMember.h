// Delegates: an object with one of its member functions (and a bound first argument).
#pragma once

#include <utility>

namespace fund {

// Calls member F of a T object with the call's arguments; does not own the object.
template <class T, class F>
class BindMember0 {
public:
    BindMember0(T* object, F member) : m_object(object), m_member(member) {}

    // Calls the member on the object (virtual members dispatch at call time).
    template <class... Args>
    void operator()(Args&&... args) const {
        (m_object->*m_member)(std::forward<Args>(args)...);
    }

private:
    T* m_object;
    F m_member;
};

// Calls member F of a T object with a copied argument A first, then the call's arguments.
template <class T, class F, class A>
class BindMember1 {
public:
    BindMember1(T* object, F member, const A& arg) : m_object(object), m_member(member), m_arg(arg) {}

    // Calls the member with the bound argument and then the call's arguments.
    template <class... Args>
    void operator()(Args&&... args) const {
        (m_object->*m_member)(m_arg, std::forward<Args>(args)...);
    }

private:
    T* m_object;
    F m_member;
    A m_arg;
};

// Calls member F of a T object with the call's arguments and returns its R result.
template <class T, class F, class R>
class BindMemberRet0 {
public:
    BindMemberRet0(T* object, F member) : m_object(object), m_member(member) {}

    // Calls the member on the object and returns what it returns.
    template <class... Args>
    R operator()(Args&&... args) const {
        return (m_object->*m_member)(std::forward<Args>(args)...);
    }

private:
    T* m_object;
    F m_member;
};

}  // namespace fund
