// Purchase requests sent to the platform and not yet answered. They are kept in the slot's store
// record, so that an answer arriving after a restart still finds its request.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct CPurchaseRequests {
    static constexpr int kEntries = 8;                // runs of requests waiting
    static constexpr int kIdBytes = 63;               // the longest product id kept
    static constexpr int32_t kTag = 0x54494157;       // "WAIT" in the file: the entries hold requests
    static constexpr int kEntriesSize = 4 + kEntries * (1 + kIdBytes);  // tag and entries in the file
    static constexpr int kSize = kEntriesSize + kEntries * 4;           // and the entries' order after them

    // A run of requests of one product: `count` requests whose sequence numbers follow on from
    // `first`. Requests are numbered across every slot, so the oldest one waiting anywhere is known.
    struct Entry {
        uint8_t count = 0;                   // requests of the run without an answer
        std::array<uint8_t, kIdBytes> id{};  // the product id, zero-padded
    };

    int32_t tag = 0;  // kTag while a request waits; 0 when none does, as in every older file
    std::array<Entry, kEntries> entries{};
    // The sequence number of each entry's oldest request. A file of a build that did not number
    // its requests holds 0 here: its requests count as the oldest.
    std::array<uint32_t, kEntries> first{};

    // Counts one more request of the product with the sequence number `seq`; false (nothing
    // counted) for an empty or too long id, or when no entry can take it. A request that does not
    // follow on from a run of the product starts a new one while an entry is free; after that it
    // joins the product's newest run.
    bool Add(const std::string& id, uint32_t seq);
    // Adds the request as the newest of this record.
    bool Add(const std::string& id) { return Add(id, After(Newest())); }
    // Takes the product's oldest request; false when none waits.
    bool Take(const std::string& id);
    // How many requests of the product wait. Without the tag nothing waits, whatever the entries
    // hold (their bytes are carried unchanged until a request is added).
    int Count(const std::string& id) const;
    // The sequence number of the product's oldest request after the first `skip` ones; nothing
    // when no more wait.
    std::optional<uint32_t> Oldest(const std::string& id, int skip = 0) const;
    // Whether no request waits.
    bool Empty() const;
    // The highest sequence number waiting; 0 when nothing waits.
    uint32_t Newest() const;
    // The sequence number after `seq`; the largest one is followed by itself.
    static uint32_t After(uint32_t seq) { return seq == UINT32_MAX ? seq : seq + 1; }
    // Drops every request of a product that `listed` does not accept; true when any was dropped.
    bool DropUnlisted(const std::function<bool(const std::string&)>& listed);

private:
    // The product id an entry holds.
    static std::string IdOf(const Entry& entry);
    // Whether an entry holds requests of the product.
    bool Holds(int entry, const std::string& id) const;
    // The entry of the product's oldest run, or -1.
    int OldestRun(const std::string& id) const;
    // Empties an entry; with nothing waiting the record is all zero again, as in an older file.
    void Clear(int entry);
};
