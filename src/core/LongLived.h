// Registrations that need no scene of their own: an object that stays registered with the engine
// or the live values while scenes come and go declares so as it registers, for the process or for
// the node it serves. The liveness audit reads these declarations.
#pragma once

#include "engine/Ref.h"

namespace eng {
class Node;
}  // namespace eng

namespace longlived {

// What an object declared: it lives for the process, or its registrations serve a node and are
// live while that node is on the stage (null once the node is gone).
struct Declaration {
    bool forProcess = false;
    eng::WeakRef<eng::Node> serves;
};

namespace detail {
void Declare(const void* whole, Declaration declaration);
void Withdraw(const void* whole);
const Declaration* Find(const void* whole);
}  // namespace detail

// A polymorphic object is known by its whole object, whichever base it is named through.
// The object lives for the process: its registrations need no scene.
template <class T>
void ForProcess(const T* object) {
    detail::Declare(dynamic_cast<const void*>(object), {true, {}});
}
// The object's registrations serve the node: they are live while it is on the stage.
template <class T>
void Serving(const T* object, eng::Node* node) {
    detail::Declare(dynamic_cast<const void*>(object), {false, node});
}
// The object takes its declaration back (as it unregisters).
template <class T>
void Withdraw(const T* object) {
    detail::Withdraw(dynamic_cast<const void*>(object));
}
// The object's declaration, or null when it declared nothing.
template <class T>
const Declaration* Find(const T* object) {
    return detail::Find(dynamic_cast<const void*>(object));
}

}  // namespace longlived
