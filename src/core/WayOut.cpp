/*
 * Keeps a process-wide list of weakly held items in order of declaration. A query climbs from each
 * live item to the top of its tree and reports those whose top is the given root.
 */
#include "core/WayOut.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace wayout {
namespace {

struct Declared {
    eng::WeakRef<eng::Node> item;
    bool backKey;
};

std::vector<Declared>& Declarations() {
    static auto* declarations = new std::vector<Declared>;  // outlives static destruction
    return *declarations;
}

const eng::Node* RootOf(const eng::Node* node) {
    while (node->parent()) node = node->parent();
    return node;
}

}  // namespace

void Declare(eng::Node* item, bool backKey) {
    std::vector<Declared>& declarations = Declarations();
    // Drops dead entries and any earlier one for this item, so declaring again moves it to the end
    // as the newest.
    declarations.erase(std::remove_if(declarations.begin(), declarations.end(),
                                      [item](const Declared& d) { return !d.item || d.item.get() == item; }),
                       declarations.end());
    if (item) declarations.push_back({item, backKey});
}

std::vector<Exit> Under(const eng::Node* root) {
    std::vector<Exit> exits;
    for (const Declared& d : Declarations())
        if (eng::Node* item = d.item.get(); item && root && RootOf(item) == root) exits.push_back({item, d.backKey});
    return exits;
}

}  // namespace wayout
