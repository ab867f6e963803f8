// Runs td-host on a script and collects what it printed.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/CGStorageData.h"
#include "support/FileText.h"
#include "support/TempDir.h"

// Script lines from the launch to the world map of a new game in the first slot.
inline constexpr char kToTheWorldMap[] =
    "expect @analytics_page@\\tcompany\n"
    "frames 2\n"
    "tap 240 140         # start\n"
    "frames 1\n"
    "tap 80 150          # the first slot\n"
    "frames 1\n"
    "expect @analytics_page@\\tmap\n";

struct HostRun {
    int code = -1;
    std::string out, err;
};

// Runs td-host with the arguments as a shell reads them (an input redirection among them), its
// output and errors caught in files of dir.
inline HostRun RunHostWith(const TempDir& dir, const std::string& args) {
    const std::string cmd =
        std::string(TD_BINARY_DIR) + "/td-host " + args + " >" + dir.File("out") + " 2>" + dir.File("err");
    HostRun run;
    const int status = std::system(cmd.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = FileText(dir.File("out"));
    run.err = FileText(dir.File("err"));
    return run;
}

// Runs td-host on a script text with a fixed clock and a data directory of its own.
inline HostRun RunHost(const TempDir& dir, const std::string& script, const std::string& args = "") {
    std::ofstream(dir.File("run.txt")) << script;
    return RunHostWith(dir, "--data " + dir.File("data") + " --time 1000 --audit " + args + " " + dir.File("run.txt"));
}

// A copy of the built asset directory in the test's directory, to be damaged; its path.
inline std::string CopyOfAssets(const TempDir& dir) {
    const std::string assets = dir.File("assets");
    std::filesystem::copy(TD_TEST_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
    return assets;
}

// The text of a script in tests/host/scripts/.
inline std::string ScriptText(const std::string& name) {
    return FileText(std::string(TD_SOURCE_DIR) + "/tests/host/scripts/" + name);
}

// The first save slot's file in the data directory td-host is given; the directory is made.
inline std::string FirstSlotPath(const TempDir& dir) {
    std::filesystem::create_directories(dir.File("data"));
    return dir.File("data") + "/Save1.dat";
}

// The first save slot as td-host left it; it must load.
inline CGStorageData FirstSlot(const TempDir& dir) {
    CGStorageData slot;
    slot.SetFullFileName(FirstSlotPath(dir).c_str());
    EXPECT_TRUE(slot.Load());
    return slot;
}
