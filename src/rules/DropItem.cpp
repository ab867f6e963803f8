/*
 * Rolls 0..9999 against the raised chance: prob 500 with bonus 20 hits below 600.
 */
#include "rules/DropItem.h"

#include "util/Random48.h"

namespace Globaldef {

int DropItem::Drop(int bonus) const {
    if (prob <= 0) return 0;
    const long r = Random48::Draw() % 10000;
    return static_cast<double>(r) < prob * (bonus / 100.0 + 1) ? value : 0;
}

}  // namespace Globaldef
