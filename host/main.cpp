// td-host: the desktop stand-in for the phone's application part, headless and scriptable.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostRunner.h"
#include "Script.h"
#include "engine/FileUtils.h"

namespace {

// The longest script read.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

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
    if (!options.script.empty()) {
        const auto bytes = eng::FileUtils::shared().readFile(options.script, "rb", kMaxScriptBytes, &error);
        if (!bytes) {
            std::fprintf(stderr, "td-host: cannot read the script %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
        const std::string text(bytes->begin(), bytes->end());
        if (!ParseScript(text, commands, error)) {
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
