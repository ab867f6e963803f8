// td-host: the desktop stand-in for the phone's application part, headless and scriptable.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostRunner.h"
#include "Script.h"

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
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "td-host: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (!ParseScript(text.str(), commands, error)) {
            std::fprintf(stderr, "td-host: %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
    }
    HostRunner runner(options);
    if (!runner.Boot(error)) {
        std::fprintf(stderr, "td-host: %s\n", error.c_str());
        return 2;
    }
    return options.script.empty() ? runner.RunFrames(options.frames) : runner.Run(commands);
}
