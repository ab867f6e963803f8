/*
 * Turns the command line into a HostOptions. ParseHostOptions walks the arguments once: flags are
 * set on the spot, an option listed in TakesValue consumes the next argument through TakeValue,
 * and what is left over is the script. Numbers go through ParseWholeNumber, which other code can
 * call as well. The first bad argument ends the parse with an error text, and fields filled before
 * it keep their values.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A number within [low, high] stored into an int or long field.
template <class T>
bool TakeNumber(const char* value, long low, long high, T& field) {
    long n = 0;
    if (!ParseWholeNumber(value, low, high, n)) return false;
    // The cast loses nothing as long as the caller's range fits the field: the int fields are
    // given at most 100000000.
    field = static_cast<T>(n);
    return true;
}

// A directory or file name: anything but empty, which would silently mean the default.
bool TakeName(const char* value, std::string& field) {
    if (!*value) return false;
    field = value;
    return true;
}

// Stores the value of an option that takes one; false when the value is bad.
bool TakeValue(const char* option, const char* value, HostOptions& options) {
    if (!std::strcmp(option, "--assets")) return TakeName(value, options.assets);
    if (!std::strcmp(option, "--data")) return TakeName(value, options.data);
    if (!std::strcmp(option, "--free-edition")) return TakeName(value, options.freeEdition);
    if (!std::strcmp(option, "--shots")) return TakeName(value, options.shots);
    if (!std::strcmp(option, "--time")) {
        options.fixedTime = true;
        return TakeNumber(value, 0, kMaxStartTime, options.time);
    }
    if (!std::strcmp(option, "--seed")) {
        options.seeded = true;
        return TakeNumber(value, -kSeedLimit, kSeedLimit, options.seed);
    }
    if (!std::strcmp(option, "--fps")) return TakeNumber(value, 1, 1000, options.fps);
    if (!std::strcmp(option, "--frames")) return TakeNumber(value, 0, 100000000, options.frames);
    // This is reached by elimination, so TakesValue and this chain must list the same options: a
    // name added only there would have its value stored as the picture interval.
    return TakeNumber(value, 1, 100000000, options.every);  // --every
}

// Whether the option is one that takes a value.
bool TakesValue(const char* option) {
    for (const char* known : {"--assets", "--data", "--time", "--seed", "--fps", "--frames", "--free-edition",
                              "--shots", "--every"})
        if (!std::strcmp(option, known)) return true;
    return false;
}

}  // namespace

bool ParseWholeNumber(const char* text, long low, long high, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol reports overflow only through errno and never clears it, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // For "12x" end stops at the x, and for "-" nothing is converted and end stays at the start;
    // both are refused. On failure out keeps its old value.
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

const char* HostUsage() {
    return "usage: td-host [--assets DIR] [--data DIR] [--time SECONDS] [--seed N] [--fps N] [--frames N]\n"
           "               [--shots DIR [--every N]] [--free-edition DIR] [--readable] [--audit] [SCRIPT]\n";
}

bool ParseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            // Parsing goes on after this flag, so a bad argument further on still makes the call
            // fail.
            options.help = true;
        } else if (!std::strcmp(arg, "--readable")) {
            options.readable = true;
        } else if (!std::strcmp(arg, "--audit")) {
            options.audit = true;
        } else if (TakesValue(arg)) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // The value is taken whatever it looks like, so "--seed -5" gives -5 and is not read
            // as an unknown option. The increment keeps the loop from seeing it again.
            const char* value = argv[++i];
            if (!TakeValue(arg, value, options)) {
                error = *value ? std::string("bad value for ") + arg + ": " + value
                               : std::string("empty value for ") + arg;
                return false;
            }
        } else if (arg[0] == '-' && arg[1] != '\0') {  // "-" alone is standard input
            error = std::string("unknown option ") + arg;
            return false;
        } else if (!options.script.empty()) {
            error = "only one script";
            return false;
        } else if (!TakeName(arg, options.script)) {
            error = "empty script name";
            return false;
        }
    }
    return true;
}
