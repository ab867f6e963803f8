// The host's command line.
#pragma once

#include <string>

struct HostOptions {
    std::string assets;  // the asset directory
    std::string data;    // the writable directory
    bool fixedTime = false;
    long time = 0;       // the wall clock's start when fixedTime
    bool seeded = false;
    long seed = 0;
    int fps = 60;
    int frames = 60;     // frames to run without a script
    std::string freeEdition;  // the free edition's data directory; empty: the built one
    std::string shots;   // directory of screenshots; empty: none taken
    int every = 1;       // with shots: a picture every this many frames
    bool readable = false;  // the command channel in words, with the script's say lines
    bool audit = false;     // the liveness audit after every command, and the walk out at the end
    std::string script;  // empty: no script
    bool help = false;
};

// The range of --seed: the random generator's 48 bits.
constexpr long kSeedLimit = 1L << 47;
// The range of --time: from 0 to this many seconds.
constexpr long kMaxStartTime = 1L << 40;

// A whole decimal number within [low, high], nothing before or after it; false otherwise.
bool ParseWholeNumber(const char* text, long low, long high, long& out);
// The usage text.
const char* HostUsage();
// Parses the arguments; false with error set on a usage error.
bool ParseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
