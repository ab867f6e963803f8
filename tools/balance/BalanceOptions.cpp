/*
 * Turns the balance tool's arguments into a BalanceOptions and rejects combinations that make no
 * sense. Each argument is matched against the known names and its value stored at once; rules that
 * span several options wait until all arguments are read, since they may come in any order. The
 * first error ends the parsing, and options may then be partly filled.
 */
#include "BalanceOptions.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "HostOptions.h"
#include "state/CBattleResult.h"

namespace {

// FIRST-LAST, two battles of the campaign in order.
bool ParseBattles(const std::string& text, int& first, int& last) {
    // The search starts at 1 so that a leading minus is not taken for the separator; an empty text
    // finds none and fails.
    const size_t dash = text.find('-', 1);
    if (dash == std::string::npos) return false;
    long a = 0, b = 0;
    // The second number's lower bound is a, so the first must be parsed before it. "4-2" fails
    // because 2 is below 4, while "3-3" is a single battle.
    if (!ParseWholeNumber(text.substr(0, dash).c_str(), 1, CBattleResult::kCampaign, a) ||
        !ParseWholeNumber(text.substr(dash + 1).c_str(), a, CBattleResult::kCampaign, b))
        return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

// Whether a file can be written at path: its directory exists and can be written, and path is not
// a directory; false with the system's reason.
bool Writable(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = std::strerror(EISDIR);
        return false;
    }
    const fs::path parent = fs::path(path).parent_path();
    const std::string dir = parent.empty() ? "." : parent.string();
    // Catches a parent that is a plain file, to report that reason. A missing parent passes on to
    // access(), which supplies its own errno.
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        why = std::strerror(ENOTDIR);
        return false;
    }
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

// Stores the value of an option that takes one; false with error when it is bad.
bool TakeValue(const std::string& option, const char* value, BalanceOptions& options, std::string& error) {
    bool ok = true;
    if (option == "--seed") {
        ok = ParseWholeNumber(value, -kSeedLimit, kSeedLimit, options.seed);
    } else if (option == "--time") {
        ok = ParseWholeNumber(value, 0, kMaxStartTime, options.record.time);
    } else if (option == "--battles") {
        ok = ParseBattles(value, options.record.first, options.record.last);
        if (!ok) {
            error = "bad value for --battles: " + std::string(value) + " (FIRST-LAST, from 1 to " +
                    std::to_string(CBattleResult::kCampaign) + ", FIRST not after LAST)";
            return false;
        }
    } else {
        // Takes whatever is neither of the names above, which is --record or --out only because
        // the caller filters names first. A new option needs its own branch here, or its value
        // would land in out.
        ok = *value != '\0';
        (option == "--record" ? options.record.script : options.record.out) = value;
    }
    if (!ok) error = *value ? "bad value for " + option + ": " + value : "empty value for " + option;
    return ok;
}

}  // namespace

const char* BalanceUsage() {
    return "usage: balance [--seed N]\n"
           "       balance --record SCRIPT [--battles FIRST-LAST] [--time SECONDS] --out FILE\n";
}

bool ParseBalanceOptions(int argc, char** argv, BalanceOptions& options, std::string& error) {
    bool recordOnly = false;  // an option that only a recording takes was given
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg != "--seed" && arg != "--record" && arg != "--battles" && arg != "--time" && arg != "--out") {
            error = arg.compare(0, 1, "-") == 0 ? "unknown option " + arg : "unexpected argument " + arg;
            return false;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        // The next argument is the value whatever it looks like, which lets "--seed -5" work. In
        // "--record --out f" the script is therefore "--out", and f is then an unexpected
        // argument.
        if (!TakeValue(arg, argv[++i], options, error)) return false;
        recordOnly = recordOnly || (arg != "--seed" && arg != "--record");
    }
    if (options.help) return true;
    const RecordRequest& record = options.record;
    // An empty value was refused earlier, so an empty script means that --record was not given.
    if (record.script.empty()) {
        if (recordOnly) error = "--battles, --time and --out go with --record";
        return !recordOnly;
    }
    if (record.out.empty()) {
        error = "--record needs --out FILE";
        return false;
    }
    std::string why;
    // Checked before any battle is played, because RecordCampaign saves its text only after the
    // last one.
    if (!Writable(record.out, why)) {
        error = "cannot write " + record.out + ": " + why;
        return false;
    }
    return true;
}
