// Registered delegates in dispatch order, safe to walk while delegates come and go.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

/// Entries with a `delegate` pointer and a `removed` flag; a walk uses a snapshot and skips removed entries.
template <class Entry>
class Registrations {
public:
    using Ptr = std::shared_ptr<Entry>;
    using List = std::vector<Ptr>;

    /// Inserts before the first entry for which `before(entry)` holds, else at the end.
    template <class Before>
    void insert(Ptr entry, Before before) {
        entries_.insert(std::find_if(entries_.begin(), entries_.end(), before), std::move(entry));
    }
    /// Marks the delegate's entry removed and drops it; unknown delegates are ignored.
    template <class Delegate>
    void remove(const Delegate* delegate) {
        auto at = std::find_if(entries_.begin(), entries_.end(), [delegate](const Ptr& e) { return e->delegate == delegate; });
        if (at == entries_.end()) return;
        (*at)->removed = true;
        entries_.erase(at);
    }
    /// Marks every entry removed and drops them all.
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    /// The delegate's entry, or null.
    template <class Delegate>
    Entry* find(const Delegate* delegate) const {
        for (const Ptr& e : entries_)
            if (e->delegate == delegate) return e.get();
        return nullptr;
    }
    /// The delegates in order.
    auto delegates() const {
        std::vector<decltype(Entry::delegate)> list;
        for (const Ptr& e : entries_) list.push_back(e->delegate);
        return list;
    }
    /// A copy of the list to walk while callbacks change the registrations.
    List snapshot() const { return entries_; }
    /// The number of entries.
    std::size_t size() const { return entries_.size(); }

private:
    List entries_;
};

}  // namespace eng
