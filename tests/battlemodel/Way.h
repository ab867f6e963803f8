// Entrances for tests: from cell, to cell, fly-only flag.
#pragma once

#include "state/Entry.h"

inline Entry Way(int fx, int fy, int tx, int ty, bool fly = false) {
    Entry e;
    e.fromX = fx;
    e.fromY = fy;
    e.toX = tx;
    e.toY = ty;
    e.fly = fly;
    return e;
}
