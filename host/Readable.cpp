/*
 * Turns one message-box call into one indented line of text. The title picks the shape: four
 * reserved titles get their own wording, and any other title ends as a plain box line. The helpers
 * only rewrite strings and keep no state.
 */
#include "Readable.h"

#include <cstddef>

namespace {

struct PageName {
    const char* page;
    const char* name;
};
constexpr PageName kPages[] = {{"company", "company splash"}, {"main", "main menu"},  {"savedata", "save slots"},
                               {"map", "world map"},          {"battle", "battle"},   {"shop", "shop"},
                               {"equip", "equipment"},        {"inventory", "inventory"}, {"inapp", "in-app store"},
                               {"skill", "skills"}};

std::string Page(const std::string& page) {
    for (const PageName& p : kPages)
        if (page == p.page) return p.name;
    // An unlisted page is shown under its own id, so it still prints without an entry in the
    // table.
    return page;
}

// "kind,subject,a=1|b=2" as "kind subject: a=1, b=2"; a text of another shape stays as it is.
std::string Event(const std::string& text) {
    // For "buy,sword,a=1|b=2" the commas are at 3 and 9, which gives "buy sword: a=1, b=2";
    // further commas stay in the detail unchanged.
    const size_t first = text.find(',');
    // A missing first comma makes second npos too, so the one test below covers both cases.
    const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos) return text;
    std::string detail;
    for (char c : text.substr(second + 1)) detail += c == '|' ? std::string(", ") : std::string(1, c);
    return text.substr(0, first) + " " + text.substr(first + 1, second - first - 1) + ": " + detail;
}

// A text on one line: its line breaks as spaces.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? ' ' : c;
    return out;
}

}  // namespace

std::string ReadableMessage(const std::string& title, const std::string& text) {
    if (title == "@analytics_page@") return "  screen  " + Page(text);
    if (title == "@analytics_event@") return "  event   " + Event(text);
    if (title == "@openurl@") return "  store   the game's page in the platform's store (" + text + ")";
    if (title == "@cmd@") return text == "exit" ? "  exit    the application quits" : "  command " + text;
    return "  box     " + OneLine(title) + ": " + OneLine(text);
}
