/*
 * Builds the store texts from the product's fields, leaving out amounts that are not positive.
 */
#include "screens/ProductInfo.h"

#include <cstdio>

std::string ProductInfo::GetDisplayInfo() const {
    std::string text;
    if (gold > 0) text = std::to_string(gold) + " Gold";
    if (jewel > 0) {
        // The comma needs a gold part before it: 500 and 20 give "500 Gold, 20 Jewels", 0 and 20
        // give "20 Jewels".
        if (!text.empty()) text += ", ";
        text += std::to_string(jewel) + " Jewels";
    }
    return text.empty() ? description : text;
}

std::string ProductInfo::PriceString() const {
    if (currency.empty()) return "";
    char number[64];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(price));
    return currency + number;
}
