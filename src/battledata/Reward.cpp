/*
 * Decides by a single random draw whether a candidate item drops.
 */
#include "battledata/Reward.h"

#include "util/Random48.h"

bool Reward::DropItem::Hit(bool perfect) const {
    const unsigned long r = static_cast<unsigned long>(Random48::Draw());
    const unsigned long range = perfect ? 10000 : 20000;
    // A prob of 500 hits on remainders 0 to 499, so 500 of 10000 when perfect and 500 of 20000
    // otherwise.
    return static_cast<long>(r % range) < prob;
}
