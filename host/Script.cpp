/*
 * Parses script text into ScriptCommand records. ReadScriptFile loads a file and hands it to
 * ParseScript, which cuts each line at '#', splits it into words and lets ParseLine fill one
 * command. ParseLine checks word counts and ranges, so a runner can use the values without testing
 * them again. The first bad line stops the parse with its number in the error, and commands read
 * before it stay in the vector.
 */
#include "Script.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <sstream>

#include "engine/FileUtils.h"

namespace {

// The words of a line.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The text after the command word, with "\t" standing for a tab.
std::string Rest(const std::string& line, const std::string& word) {
    // The command is the first word of the line, so the first match of find is the command itself,
    // even if the word comes again in the text.
    std::string rest = line.substr(line.find(word) + word.size());
    // Only one separator is dropped; further blanks belong to the text.
    if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    std::string out;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Runs after trailing blanks are trimmed, so a tab written as \t at the end survives.
        // "expect @cmd@\texit" yields @cmd@, a tab and exit, the form in which the host keeps its
        // lines. Other escapes stay as written.
        if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == 't') {
            out += '\t';
            ++i;
        } else {
            out += rest[i];
        }
    }
    return out;
}

bool ToNumber(const std::string& s, double& out) {
    std::istringstream in(s);
    in >> out;
    // Reaching the end of the string proves that the whole word was a number: "12px" stops at the
    // p and is refused.
    return in && in.eof() && std::isfinite(out);
}

bool ToInt(const std::string& s, int& out) {
    double d = 0;
    // The bound keeps the cast within int. Going through double means "1e3" is accepted as 1000,
    // while "1.5" is not whole and fails.
    if (!ToNumber(s, d) || d != std::floor(d) || std::fabs(d) > 1e9) return false;
    out = static_cast<int>(d);
    return true;
}

// Fills the point (and the optional id) of a touch command from words[1..].
bool TouchArgs(const std::vector<std::string>& w, bool withPoint, ScriptCommand& c) {
    // ids is both the word count without an id and the index of the id: "down 10 20 1" has four
    // words and the id in w[3], "cancel 2" has it in w[1]. Without one, c.id keeps its default.
    const size_t first = 1, ids = withPoint ? 3 : 1;
    if (w.size() < ids || w.size() > ids + 1) return false;
    double x = 0, y = 0;
    if (withPoint && (!ToNumber(w[first], x) || !ToNumber(w[first + 1], y))) return false;
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return w.size() == ids || ToInt(w[ids], c.id);
}

// Parses one non-empty line; false when it is not a command.
bool ParseLine(const std::string& line, const std::vector<std::string>& w, ScriptCommand& c) {
    const std::string& cmd = w[0];
    if (cmd == "frames" || cmd == "wait") {
        c.kind = cmd == "frames" ? ScriptCommand::Frames : ScriptCommand::Wait;
        int frames = 0;
        if (w.size() != 2) return false;
        if (c.kind == ScriptCommand::Frames) {
            if (!ToInt(w[1], frames) || frames < 0) return false;
            c.number = frames;
            return true;
        }
        // Below 1e7 seconds, even 1000 frames a second give fewer than 1e10 frames, which a 64-bit
        // long holds.
        return ToNumber(w[1], c.number) && c.number >= 0 && c.number < 1e7;
    }
    if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        c.kind = cmd == "tap" ? ScriptCommand::Tap : cmd == "down" ? ScriptCommand::Down
                 : cmd == "move" ? ScriptCommand::Move : ScriptCommand::Up;
        // A tap takes no finger id, so the optional fourth word that TouchArgs would accept is
        // refused here.
        if (c.kind == ScriptCommand::Tap && w.size() != 3) return false;
        return TouchArgs(w, true, c);
    }
    if (cmd == "cancel") {
        c.kind = ScriptCommand::Cancel;
        return TouchArgs(w, false, c);
    }
    // The word count and key name are part of the condition, so a malformed line falls through to
    // the final false.
    if (cmd == "key" && w.size() == 2 && (w[1] == "back" || w[1] == "menu")) {
        c.kind = w[1] == "back" ? ScriptCommand::KeyBack : ScriptCommand::KeyMenu;
        return true;
    }
    if (w.size() == 1 && (cmd == "background" || cmd == "foreground" || cmd == "surface")) {
        c.kind = cmd == "background" ? ScriptCommand::Background
                 : cmd == "foreground" ? ScriptCommand::Foreground : ScriptCommand::Surface;
        return true;
    }
    if (cmd == "purchase" && w.size() == 3) {
        c.kind = ScriptCommand::Purchase;
        c.text = w[1];
        return ToInt(w[2], c.result);
    }
    if (cmd == "shot" && w.size() == 2) {
        c.kind = ScriptCommand::Shot;
        c.text = w[1];
        return IsShotName(c.text);
    }
    if (cmd == "say") {
        c.kind = ScriptCommand::Say;
        c.text = Rest(line.substr(0, line.find('#')), cmd);
        return true;
    }
    if (cmd == "expect") {
        c.kind = ScriptCommand::Expect;
        c.text = Rest(line, cmd);
        return !c.text.empty();
    }
    return false;
}

}  // namespace

bool IsShotName(const std::string& name) {
    // With no separators allowed and no leading dot, a name cannot leave the shots directory or
    // hide the picture.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_' && ch != '.') return false;
    return true;
}

bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error, int firstLine) {
    std::istringstream in(text);
    int number = firstLine - 1;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so numbers in errors match the file. firstLine lets a
        // caller parse text that starts further down.
        ++number;
        // The cut applies to every command, so an expected text cannot contain '#'. Without one,
        // find gives npos and substr keeps the whole line.
        const std::string code = line.substr(0, line.find('#'));
        const std::vector<std::string> w = Words(code);
        if (w.empty()) continue;
        ScriptCommand c;
        c.line = number;
        if (!ParseLine(code, w, c)) {
            error = "line " + std::to_string(number) + ": bad command: " + line;
            return false;
        }
        commands.push_back(c);
    }
    return true;
}

bool ReadScriptFile(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error) {
    // 16 << 20 is 16777216 bytes, the most that is read.
    constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
    std::string why;
    const auto bytes = eng::FileUtils::shared().readFile(path, "rb", kMaxScriptBytes, &why);
    if (!bytes) {
        error = "cannot read the script " + path + ": " + why;
        return false;
    }
    if (ParseScript(std::string(bytes->begin(), bytes->end()), commands, why)) return true;
    error = path + ": " + why;
    return false;
}
