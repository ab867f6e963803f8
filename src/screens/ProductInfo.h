// One product of the in-app store: its texts, price and what a purchase credits.
#pragma once

#include <string>

struct ProductInfo {
    std::string description;  // shown when the product gives neither gold nor jewels
    std::string secondText;   // empty; nothing reads it
    std::string currency;     // put before the price; empty for products without a price
    std::string id;           // the product identifier passed to the purchase manager
    float price = 0;
    int gold = 0;    // credited on a successful purchase
    int jewel = 0;   // credited on a successful purchase
    int flag = 0;    // above 0: stored in the save's product byte on a successful purchase

    // Back to empty texts and zero numbers.
    void Reset() { *this = ProductInfo(); }
    // "N Gold", "N Jewels" or both joined by ", "; the description when it gives neither.
    std::string GetDisplayInfo() const;
    // The currency and the price with two decimals; empty without a currency.
    std::string PriceString() const;
};
