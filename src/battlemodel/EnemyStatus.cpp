/*
 * Carries fractions of a second over: steps of 0.4 bring burn damage on the third call and leave
 * 0.2.
 */
#include "battlemodel/EnemyStatus.h"

void EnemyPoison::Tick(float t) {
    if (time > 0) {
        counted += t;
        if (counted >= 1) {
            damageNow = value;
            counted -= 1;
        } else {
            damageNow = 0;
        }
    } else {
        counted = 0;
        damageNow = 0;
    }
    // Time is taken off last, so the step in which the burn runs out can still do damage.
    EnemyItemTime::Tick(t);
}
