// One possible drop of a kill with its chance per 10000.
#pragma once

namespace Globaldef {

struct DropItem {
    int value = 0;  // jewel count or item id
    int prob = 0;   // chance per 10000; 0 or less never drops

    // The value when the roll hits (chance raised by bonus percent), else 0; no draw when prob <= 0.
    int Drop(int bonus) const;
};

}  // namespace Globaldef
