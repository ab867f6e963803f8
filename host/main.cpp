// td-host: the desktop stand-in for the phone's application part, headless and scriptable.
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostRunner.h"
#include "Script.h"

namespace {

// Runs the script on standard input a line at a time, so a user can type it. A bad line is
// named and skipped, and reading goes on; a failed expect ends the run with 1. At the end of the
// input or after the exit command, the script's end (the audit's walk out): 2 when a line was
// bad, else what the end gave.
int RunStandardInput(HostRunner& runner) {
    int number = 0;
    bool bad = false;
    for (std::string line; !runner.Exited() && std::getline(std::cin, line);) {
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!ParseScript(line, commands, error, ++number)) {
            std::fprintf(stderr, "td-host: -: %s\n", error.c_str());
            bad = true;
            continue;
        }
        if (const int code = runner.Run(commands)) return code;
    }
    const int end = runner.Finish();
    return bad ? 2 : end;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "td-host: %s\n%s", error.c_str(), HostUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(HostUsage(), stdout);
        return 0;
    }
    std::vector<ScriptCommand> commands;
    if (!options.script.empty() && options.script != "-") {
        if (!ReadScriptFile(options.script, commands, error)) {
            std::fprintf(stderr, "td-host: %s\n", error.c_str());
            return 2;
        }
    }
    HostRunner runner(options);
    if (!runner.Boot(error)) {
        std::fprintf(stderr, "td-host: %s\n", error.c_str());
        return 2;
    }
    if (options.script == "-") return RunStandardInput(runner);
    if (options.script.empty()) return runner.RunFrames(options.frames);
    const int code = runner.Run(commands);
    return code ? code : runner.Finish();
}
