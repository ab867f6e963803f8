// The command channel's lines as a person reads them (td-host --readable).
#pragma once

#include <string>

// One message-box call in words: a page as the screen's name, an event as its kind, subject and
// details, the store page and exit commands spelled out, any other title as a box with its text.
std::string ReadableMessage(const std::string& title, const std::string& text);
