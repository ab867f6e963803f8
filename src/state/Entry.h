// One entrance of a battle map.
#pragma once

class CRecord;

struct Entry {
    int fromX = 0;  // cell where enemies appear
    int fromY = 0;
    int toX = 0;    // cell where their road ends
    int toY = 0;
    bool fly = false;  // serves flying enemies only

    // Reads "from" and "to" as x|y pairs, each kept within 0 and the largest map's last cell, and
    // fly as the exact text "true"; null leaves it unchanged.
    void Load(const CRecord* record);
};
