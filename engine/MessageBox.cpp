/*
 * Records each message-box call before passing it to the listener, so the listener already finds
 * it among the entries.
 */
#include "engine/MessageBox.h"

namespace eng {

MessageBox& MessageBox::shared() {
    static MessageBox* box = new MessageBox;
    return *box;
}

void MessageBox::show(const char* text, const char* title) {
    entries_.push_back({title ? title : "", text ? text : ""});
    if (listener_) {
        // A nested show may reallocate entries_, which would leave references into it dangling.
        const Entry entry = entries_.back();  // the listener may call again
        listener_(entry.title, entry.text);
    }
}

bool MessageBox::isCommand(const std::string& title) {
    return title == "@analytics_page@" || title == "@analytics_event@" || title == "@openurl@" || title == "@cmd@";
}

void messageBox(const char* text, const char* title) { MessageBox::shared().show(text, title); }

}  // namespace eng
