// One entrance of a battle map.
#pragma once

struct Entry {
    int fromX = 0;  // cell where enemies appear
    int fromY = 0;
    int toX = 0;    // cell where their road ends
    int toY = 0;
    bool fly = false;  // serves flying enemies only
};
