/*
 * Keeps one declaration per object address in a map that is never freed, so destructors of static
 * objects can still withdraw.
 */
#include "core/LongLived.h"

#include <map>
#include <utility>

namespace longlived::detail {
namespace {

std::map<const void*, Declaration>& Declarations() {
    static auto* declarations = new std::map<const void*, Declaration>;  // outlives static destruction
    return *declarations;
}

}  // namespace

void Declare(const void* whole, Declaration declaration) {
    if (whole) Declarations()[whole] = std::move(declaration);
}

void Withdraw(const void* whole) { Declarations().erase(whole); }

// The pointer refers into the map and is valid until that object is withdrawn.
const Declaration* Find(const void* whole) {
    const auto& declarations = Declarations();
    const auto at = declarations.find(whole);
    return at == declarations.end() ? nullptr : &at->second;
}

}  // namespace longlived::detail
