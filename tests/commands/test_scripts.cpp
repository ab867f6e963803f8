// scripts/setup.sh and scripts/play.sh run as a newcomer runs them, against stand-ins for the
// package tools, CMake and td-host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FakeTools.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace {

// The package database: one line an installed copy, "NAME ARCH STATUS"; a package it does not
// name is installed for the machine's own architecture, amd64, and a name alone on a line is not
// known at all. Queries by NAME or NAME:ARCH.
const char kDpkgQuery[] = R"sh(fmt=; name=
for a in "$@"; do case "$a" in -W) ;; -f=*) fmt=${a#-f=} ;; *) name=$a ;; esac; done
arch=; if [[ $name == *:* ]]; then arch=${name#*:}; name=${name%%:*}; fi
lines=$(grep -E "^$name( |$)" "$FAKE_DPKG_DB" || echo "$name amd64 install ok installed")
found=0
while read -r n a status; do
  [ -n "$a" ] || continue  # a name alone: known to no architecture
  [ -z "$arch" ] || [ "$a" = "$arch" ] || continue
  out=${fmt//'${Status}'/$status}; out=${out//'${Architecture}'/$a}; out=${out//'${Package}'/$n}
  printf '%b' "$out"; found=1
done <<< "$lines"
[ $found = 1 ] || { echo "dpkg-query: no packages found matching $1" >&2; exit 1; }
)sh";

// The package tools: dpkg-query above, dpkg of amd64, and apt-get and sudo that write down what
// they were asked.
FakeTools PackageTools(const TempDir& dir, const std::string& database) {
    FakeTools tools(dir);
    std::ofstream(dir.File("dpkg.db")) << database;
    tools.Add("dpkg-query", kDpkgQuery);
    tools.Add("dpkg", "[ \"$1\" = --print-architecture ] && echo amd64\n");
    tools.Add("apt-get", "echo \"apt-get $*\" >>\"$FAKE_LOG\"\n");
    tools.Add("sudo", "exec \"$@\"\n");
    return tools;
}

std::string Env(const TempDir& dir) { return "FAKE_DPKG_DB=" + dir.File("dpkg.db") + " FAKE_LOG=" + dir.File("log"); }

const std::string kScripts = std::string(TD_SOURCE_DIR) + "/scripts/";

TEST(Setup, InstallsWhatTheNativeArchitectureLacksWhateverOtherArchitecturesHold) {
    const struct {
        const char* what;
        const char* database;
        std::string installs;  // the packages asked for, in the script's order; empty: apt-get not run
    } cases[] = {
        {"everything there", "", ""},
        {"a library only for another architecture", "libpugixml-dev arm64 install ok installed\n", "libpugixml-dev"},
        {"a library for both", "libpugixml-dev arm64 install ok installed\nlibpugixml-dev amd64 install ok installed\n", ""},
        {"a package for all architectures", "fonts-liberation2 all install ok installed\n", ""},
        {"removed with its settings kept, and another architecture's",
         "python3 amd64 deinstall ok config-files\nzlib1g-dev i386 install ok installed\n", "zlib1g-dev python3"},
        {"not known at all", "cmake\n", "cmake"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const FakeTools tools = PackageTools(dir, c.database);
        const ScriptRun run = tools.Run(dir, Env(dir), "bash " + kScripts + "setup.sh");
        EXPECT_EQ(run.code, 0) << c.what << ": " << run.err;
        if (c.installs.empty()) {
            EXPECT_EQ(run.out, "") << c.what;
            EXPECT_EQ(FileText(dir.File("log")), "") << c.what;
        } else {
            EXPECT_EQ(run.out, "setup: installing " + c.installs + "\n") << c.what;
            EXPECT_EQ(FileText(dir.File("log")), "apt-get update -qq\napt-get install -y -qq " + c.installs + "\n") << c.what;
        }
    }
}

// With no arguments, or pictures asked for alone, the campaign plays in words; any other argument
// replaces it. A fresh data directory is made and removed unless one is named.
TEST(Play, TheCampaignPlaysUnlessArgumentsOtherThanPicturesReplaceIt) {
    const std::string campaign = "--readable\n--time\n1000\n" + std::string(TD_SOURCE_DIR) + "/host/scripts/campaign.txt\n";
    const struct {
        std::string args, host;  // what play.sh is given, what td-host is given (a line each)
    } cases[] = {
        {"", "--data\nFRESH\n" + campaign},
        {"--shots pics --every 120", "--data\nFRESH\n--shots\npics\n--every\n120\n" + campaign},
        {"--shots pics", "--data\nFRESH\n--shots\npics\n" + campaign},
        {"--every 5 -", "--data\nFRESH\n--every\n5\n-\n"},
        {"--readable --shots pics", "--data\nFRESH\n--readable\n--shots\npics\n"},
        {"--data mine --shots pics", "--data\nmine\n--shots\npics\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const FakeTools tools = PackageTools(dir, "");
        tools.Add("cmake", "exit 0\n");
        std::filesystem::create_directories(dir.File("tmp"));
        std::filesystem::create_directories(dir.File("build"));
        const std::string hostPath = dir.File("build/td-host");
        std::ofstream(hostPath) << "#!/usr/bin/env bash\n"
                                   "case \"$2\" in \"$TMPDIR\"/*) [ -d \"$2\" ] || echo 'no fresh data directory' >&2 ;; esac\n"
                                   "printf '%s\\n' \"$@\" | sed \"s|^$TMPDIR/td-play\\..*|FRESH|\"\n";
        std::filesystem::permissions(hostPath, std::filesystem::perms::owner_all);
        const ScriptRun run = tools.Run(dir, Env(dir) + " TMPDIR=" + dir.File("tmp") + " BUILD_DIR=" + dir.File("build"),
                                        "bash " + kScripts + "play.sh " + c.args);
        EXPECT_EQ(run.code, 0) << c.args << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.args;
        EXPECT_EQ(run.out, c.host) << c.args;
        EXPECT_TRUE(std::filesystem::is_empty(dir.File("tmp"))) << c.args << ": the fresh data directory is removed";
    }
}

}  // namespace
