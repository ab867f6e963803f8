#include "engine/MessageBox.h"

namespace eng {

MessageBox& MessageBox::shared() {
    static MessageBox* box = new MessageBox;
    return *box;
}

// The oldest half goes once twice the window is held, so a call costs amortised constant time.
void MessageBox::show(const char* text, const char* title) {
    if (entries_.size() >= 2 * kRecentEntries) entries_.erase(entries_.begin(), entries_.begin() + kRecentEntries);
    entries_.push_back({title ? title : "", text ? text : ""});
    ++count_;
    if (listener_) {
        const Entry entry = entries_.back();  // the listener may call again
        listener_(entry.title, entry.text);
    }
}

std::vector<MessageBox::Entry> MessageBox::entriesSince(std::size_t count) const {
    const std::size_t first = count_ - entries_.size();  // the count before the oldest kept call
    const std::size_t skip = count > first ? count - first : 0;
    if (skip >= entries_.size()) return {};
    return std::vector<Entry>(entries_.begin() + static_cast<std::ptrdiff_t>(skip), entries_.end());
}

bool MessageBox::isCommand(const std::string& title) {
    return title == "@analytics_page@" || title == "@analytics_event@" || title == "@openurl@" || title == "@cmd@";
}

void messageBox(const char* text, const char* title) { MessageBox::shared().show(text, title); }

}  // namespace eng
