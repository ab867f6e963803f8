/*
 * Counts waiting requests per product in a fixed table that is valid only under its tag. Add and
 * Take look products up through Find, which finds nothing without the tag; Add sets the tag, and
 * Take zeroes the whole record when the last request goes.
 */
#include "state/CPurchaseRequests.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool Holds(const CPurchaseRequests::Entry& entry, const std::string& id) {
    // Find has limited id to 63 bytes, so memcmp stays inside the entry. The zero check stops
    // "pack1" from matching a stored "pack10"; a 63-byte id has no zero after it.
    return entry.count > 0 && std::memcmp(entry.id.data(), id.data(), id.size()) == 0 &&
           (id.size() == entry.id.size() || entry.id[id.size()] == 0);
}

}  // namespace

CPurchaseRequests::Entry* CPurchaseRequests::Find(const std::string& id) {
    return const_cast<Entry*>(static_cast<const CPurchaseRequests*>(this)->Find(id));
}

const CPurchaseRequests::Entry* CPurchaseRequests::Find(const std::string& id) const {
    if (id.empty() || id.size() > static_cast<size_t>(kIdBytes) || tag != kTag) return nullptr;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return Holds(e, id); });
    return it == entries.end() ? nullptr : &*it;
}

bool CPurchaseRequests::Add(const std::string& id) {
    // A zero byte would end the id early in the zero-padded field.
    if (id.empty() || id.size() > static_cast<size_t>(kIdBytes) || id.find('\0') != std::string::npos) return false;
    // Untagged entries may hold arbitrary bytes, which must not count once the tag is set.
    if (tag != kTag) *this = CPurchaseRequests();
    Entry* entry = Find(id);
    if (!entry) {
        const auto free = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.count == 0; });
        if (free == entries.end()) return false;
        entry = &*free;
        *entry = Entry();
        std::memcpy(entry->id.data(), id.data(), id.size());
    }
    if (entry->count == std::numeric_limits<uint8_t>::max()) return false;
    ++entry->count;
    tag = kTag;
    return true;
}

bool CPurchaseRequests::Take(const std::string& id) {
    Entry* entry = Find(id);
    if (!entry) return false;
    // A cleared entry is free for another product.
    if (--entry->count == 0) *entry = Entry();
    // Nothing waiting: the bytes are zero again, as in a file written before requests were kept.
    if (std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.count == 0; }))
        *this = CPurchaseRequests();
    return true;
}

int CPurchaseRequests::Count(const std::string& id) const {
    const Entry* entry = Find(id);
    return entry ? entry->count : 0;
}
