// The balance tool's command line.
#pragma once

#include <string>

#include "Recorder.h"

struct BalanceOptions {
    long seed = 1;          // the balance player's random seed
    RecordRequest record;   // with a script: record battles instead of printing the table
    bool help = false;
};

// The usage text.
const char* BalanceUsage();
// Parses the arguments; false with error set on a usage error. The output file of a recording is
// checked to be writable (its directory exists and it is not a directory itself).
bool ParseBalanceOptions(int argc, char** argv, BalanceOptions& options, std::string& error);
