// Purchase requests sent to the platform and not yet answered. They are kept in the slot's store
// record, so that an answer arriving after a restart still finds its request.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct CPurchaseRequests {
    static constexpr int kEntries = 8;                // products with requests waiting
    static constexpr int kIdBytes = 63;               // the longest product id kept
    static constexpr int32_t kTag = 0x54494157;       // "WAIT" in the file: the entries hold requests
    static constexpr int kSize = 4 + kEntries * (1 + kIdBytes);  // bytes in the slot file

    struct Entry {
        uint8_t count = 0;                   // requests of the product without an answer
        std::array<uint8_t, kIdBytes> id{};  // the product id, zero-padded
    };

    int32_t tag = 0;  // kTag while a request waits; 0 when none does, as in every older file
    std::array<Entry, kEntries> entries{};

    // Counts one more request of the product; false (nothing counted) for an empty or too long
    // id, when every entry holds another product or the product's count is at its maximum.
    bool Add(const std::string& id);
    // Takes one request of the product; false when none waits.
    bool Take(const std::string& id);
    // How many requests of the product wait. Without the tag nothing waits, whatever the entries
    // hold (their bytes are carried unchanged until a request is added).
    int Count(const std::string& id) const;

private:
    Entry* Find(const std::string& id);
    const Entry* Find(const std::string& id) const;
};
