// Item ids as the battle data file may name them.
#pragma once

// True for an id that names an item: 1 .. 65535.
inline bool IsItemId(int id) {
    return id >= 1 && id <= 65535;
}
