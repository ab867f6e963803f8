// The message-box call, headless: a recorded command channel with a listener.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Records every call as (title, text) in order and hands it to the listener.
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
    /// Every call so far as (title, text), oldest first.
    const std::vector<Entry>& entries() const { return entries_; }
    /// Whether a title is one of the four command titles.
    static bool isCommand(const std::string& title);
    /// Forgets the entries (the listener stays).
    void reset() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Listener listener_;
};

/// The engine's message-box call: `MessageBox::shared().show(text, title)`.
void messageBox(const char* text, const char* title);

}  // namespace eng
