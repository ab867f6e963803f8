/*
 * Keeps a fixed table of unanswered purchase requests, packed as runs of consecutive sequence
 * numbers per product. Add extends or opens a run, Take consumes from the product's oldest run,
 * and the lookups by product go through Holds. The tag decides whether the entries mean anything;
 * once no count is left, Clear zeroes the whole record, tag included.
 */
#include "state/CPurchaseRequests.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr uint8_t kMaxCount = std::numeric_limits<uint8_t>::max();

bool Keepable(const std::string& id) {
    return !id.empty() && id.size() <= static_cast<size_t>(CPurchaseRequests::kIdBytes) &&
           id.find('\0') == std::string::npos;
}

}  // namespace

std::string CPurchaseRequests::IdOf(const Entry& entry) {
    const auto end = std::find(entry.id.begin(), entry.id.end(), 0);
    return std::string(entry.id.begin(), end);
}

bool CPurchaseRequests::Holds(int entry, const std::string& id) const {
    const Entry& e = entries[entry];
    // The size limit in Keepable keeps memcmp inside the array. The last test rejects longer ids:
    // a stored "gems" does not match "gem", as its byte 3 is not zero. A 63-byte id fills the
    // array and has no terminator.
    return tag == kTag && e.count > 0 && Keepable(id) && std::memcmp(e.id.data(), id.data(), id.size()) == 0 &&
           (id.size() == e.id.size() || e.id[id.size()] == 0);
}

int CPurchaseRequests::OldestRun(const std::string& id) const {
    int oldest = -1;
    for (int i = 0; i < kEntries; ++i)
        if (Holds(i, id) && (oldest < 0 || first[i] < first[oldest])) oldest = i;
    return oldest;
}

bool CPurchaseRequests::Add(const std::string& id, uint32_t seq) {
    if (!Keepable(id)) return false;
    // Untagged bytes are discarded here, or leftover counts would become requests once the tag is
    // set.
    if (tag != kTag) *this = CPurchaseRequests();
    int run = -1, newest = -1;
    for (int i = 0; i < kEntries; ++i) {
        if (!Holds(i, id)) continue;
        // A run with first 5 and count 3 covers 5 to 7, so it accepts only 8. A run at 255 is
        // full, and the request needs another entry.
        if (first[i] + entries[i].count == seq && entries[i].count < kMaxCount) run = i;
        if (newest < 0 || first[i] > first[newest]) newest = i;
    }
    if (run < 0) {
        const auto free = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.count == 0; });
        if (free != entries.end()) {
            run = static_cast<int>(free - entries.begin());
            entries[run] = Entry();
            std::memcpy(entries[run].id.data(), id.data(), id.size());
            first[run] = seq;
        } else {
            run = newest;  // every entry taken: the order within the product is kept only roughly
        }
    }
    if (run < 0 || entries[run].count == kMaxCount) return false;
    ++entries[run].count;
    tag = kTag;
    return true;
}

bool CPurchaseRequests::Take(const std::string& id) {
    const int run = OldestRun(id);
    if (run < 0) return false;
    // Moves the run past its oldest request: first 5, count 3 becomes first 6, count 2.
    ++first[run];
    if (--entries[run].count == 0) Clear(run);
    return true;
}

void CPurchaseRequests::Clear(int entry) {
    entries[entry] = Entry();
    first[entry] = 0;
    if (Empty()) *this = CPurchaseRequests();
}

int CPurchaseRequests::Count(const std::string& id) const {
    int count = 0;
    for (int i = 0; i < kEntries; ++i)
        if (Holds(i, id)) count += entries[i].count;
    return count;
}

std::optional<uint32_t> CPurchaseRequests::Oldest(const std::string& id, int skip) const {
    std::vector<int> runs;
    for (int i = 0; i < kEntries; ++i)
        if (Holds(i, id)) runs.push_back(i);
    std::sort(runs.begin(), runs.end(), [&](int a, int b) { return first[a] < first[b]; });
    for (int run : runs) {
        // With runs 5 to 7 and 10 to 11, skip 4 passes the first run, leaves 1 and gives 11.
        if (skip < entries[run].count) return first[run] + static_cast<uint32_t>(skip);
        skip -= entries[run].count;
    }
    return std::nullopt;
}

bool CPurchaseRequests::Empty() const {
    return tag != kTag || std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.count == 0; });
}

uint32_t CPurchaseRequests::Newest() const {
    uint32_t newest = 0;
    if (tag != kTag) return newest;
    for (int i = 0; i < kEntries; ++i)
        if (entries[i].count > 0) newest = std::max(newest, first[i] + entries[i].count - 1);
    return newest;
}

bool CPurchaseRequests::DropUnlisted(const std::function<bool(const std::string&)>& listed) {
    if (tag != kTag) return false;
    bool dropped = false;
    for (int i = 0; i < kEntries; ++i) {
        if (entries[i].count == 0 || listed(IdOf(entries[i]))) continue;
        Clear(i);
        dropped = true;
    }
    // Also zeroes a tagged record whose counts were all 0 from the start; that is not reported as
    // dropped.
    if (Empty()) *this = CPurchaseRequests();
    return dropped;
}
