// A cell of the battle map grid.
#pragma once

namespace Globaldef {

// One grid cell; (0, 0) is the lower-left cell, x grows right and y upward.
struct Point {
    int x = 0;
    int y = 0;
};

}  // namespace Globaldef
