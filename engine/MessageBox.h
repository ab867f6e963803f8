// The message-box call, headless: a recorded command channel with a listener.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Records the calls as (title, text) in order, the recent ones in full and all of them as a count,
/// so that a long session keeps a record of bounded size, and hands each to the listener.
/// Titles "@analytics_page@", "@analytics_event@", "@openurl@" and "@cmd@" are commands;
/// any other title stands for a plain message box.
class MessageBox {
public:
    struct Entry {
        std::string title;
        std::string text;
        bool operator==(const Entry& o) const { return title == o.title && text == o.text; }
    };
    /// Receives (title, text) of each call.
    using Listener = std::function<void(const std::string& title, const std::string& text)>;

    /// The engine's channel; it lives for the whole process.
    static MessageBox& shared();

    /// The call: shows `text` under `title` (null reads as empty).
    void show(const char* text, const char* title);
    /// The listener that receives each call after it is recorded (empty for none).
    void setListener(Listener listener) { listener_ = std::move(listener); }
    /// At least this many of the latest calls are kept in full (at most twice as many).
    static constexpr std::size_t kRecentEntries = 1024;
    /// The recent calls as (title, text), oldest first: every call since the reset while there were
    /// at most kRecentEntries, else at least the latest kRecentEntries of them.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The number of calls since the reset, whether still kept in full or not.
    std::size_t callCount() const { return count_; }
    /// The kept calls among those after the first `count` calls since the reset, oldest first.
    std::vector<Entry> entriesSince(std::size_t count) const;
    /// Whether a title is one of the four command titles.
    static bool isCommand(const std::string& title);
    /// Forgets the entries and the count (the listener stays).
    void reset() {
        entries_.clear();
        count_ = 0;
    }

private:
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    Listener listener_;
};

/// The engine's message-box call: `MessageBox::shared().show(text, title)`.
void messageBox(const char* text, const char* title);

}  // namespace eng
