/*
 * Turns the command line into a HostOptions in one pass from left to right, stopping at the first
 * error with a message for the caller. Plain flags are matched first, then an argument starting
 * with two dashes takes the next one as its value, and what remains is the script. Numbers go
 * through ParseNumber, which checks their range before they are narrowed to int. After a failure
 * the options read so far stay set.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A whole decimal number within [low, high].
bool ParseNumber(const char* text, long low, long high, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol reports overflow through errno and does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // "12x" is refused because parsing stops at the x. On failure out stays untouched.
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

}  // namespace

const char* HostUsage() {
    return "usage: td-host [--assets DIR] [--data DIR] [--time SECONDS] [--seed N] [--fps N] [--frames N]\n"
           "               [--shots DIR [--every N]] [--free-edition DIR] [--readable] [--audit] [SCRIPT]\n";
}

bool ParseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            options.help = true;
            continue;
        }
        if (!std::strcmp(arg, "--readable")) {
            options.readable = true;
            continue;
        }
        if (!std::strcmp(arg, "--audit")) {
            options.audit = true;
            continue;
        }
        if (arg[0] == '-' && arg[1] == '-') {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // The value is taken as it stands, even when it starts with dashes: "--shots --audit"
            // names a directory and does not turn auditing on.
            const char* value = argv[++i];
            long n = 0;
            bool ok = true;
            if (!std::strcmp(arg, "--assets")) {
                options.assets = value;
            } else if (!std::strcmp(arg, "--data")) {
                options.data = value;
            } else if (!std::strcmp(arg, "--time")) {
                ok = ParseNumber(value, 0, 1L << 40, n);
                options.fixedTime = true;
                options.time = n;
            } else if (!std::strcmp(arg, "--seed")) {
                ok = ParseNumber(value, -(1L << 47), 1L << 47, n);
                options.seeded = true;
                options.seed = n;
            } else if (!std::strcmp(arg, "--fps")) {
                // The runner divides by this number to get its time step, so 0 must stay excluded.
                ok = ParseNumber(value, 1, 1000, n);
                options.fps = static_cast<int>(n);
            } else if (!std::strcmp(arg, "--frames")) {
                ok = ParseNumber(value, 0, 100000000, n);
                options.frames = static_cast<int>(n);
            } else if (!std::strcmp(arg, "--free-edition")) {
                options.freeEdition = value;
            } else if (!std::strcmp(arg, "--shots")) {
                options.shots = value;
            } else if (!std::strcmp(arg, "--every")) {
                // At least 1, because the runner takes the frame number modulo this value.
                ok = ParseNumber(value, 1, 100000000, n);
                options.every = static_cast<int>(n);
            } else {
                error = std::string("unknown option ") + arg;
                return false;
            }
            if (!ok) {
                error = std::string("bad value for ") + arg + ": " + value;
                return false;
            }
            continue;
        }
        if (!options.script.empty()) {
            error = "only one script";
            return false;
        }
        options.script = arg;
    }
    return true;
}
