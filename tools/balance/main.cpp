// Prints the designer's balance table: every built-in battle played headless by the balance player
// (player/BalancePlayer.h) at each difficulty, mode and player, with the waves reached, the
// lives left and the stars.
//
//     balance [--seed N]
//
// With --record, plays a td-host script from a fresh data directory with the host's fixed clock
// (--time, 1000 by default), then wins battles FIRST to LAST at Normal from the world map with the
// balance player, and writes its touches and frames as script lines into FILE: appended to the
// script, they replay in td-host frame for frame.
//
//     balance --record SCRIPT [--battles FIRST-LAST] [--time SECONDS] --out FILE
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BalanceOptions.h"
#include "Recorder.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "player/BalancePlayer.h"
#include "state/CGStorageData.h"
#include "util/WallClock.h"

namespace {

long FixedNow() { return 1000000; }

// The world the player needs: the built assets as the working directory, a writable directory of
// its own, a fixed clock, the sprite sheets and an open save kept in memory.
bool EnterWorld(const std::string& writable) {
    const std::filesystem::path assets(TD_BUILT_ASSET_DIR);
    if (chdir(assets.parent_path().c_str()) != 0) {
        std::perror(assets.parent_path().c_str());
        return false;
    }
    eng::FileUtils::shared().setWritableDirectory(writable);
    WallClock::SetSource(&FixedNow);
    for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"}) eng::SpriteFrameCache::shared().addSheet(sheet);
    CGStorageData::Instance().SetFullFileName("");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    BalanceOptions options;
    std::string error;
    if (!ParseBalanceOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "balance: %s\n%s", error.c_str(), BalanceUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(BalanceUsage(), stdout);
        return 0;
    }
    if (!options.record.script.empty()) return RecordCampaign(options.record);
    char dir[] = "/tmp/td-balance.XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    const bool ok = EnterWorld(std::string(dir) + "/");
    int code = 1;
    if (ok) {
        std::printf("%s\n", balance::TableLine(nullptr).c_str());
        for (const balance::Outcome& o : balance::PlayRounds(balance::DesignerRounds(), options.seed))
            std::printf("%s\n", balance::TableLine(&o).c_str());
        code = 0;
    }
    std::filesystem::remove_all(dir);
    return code;
}
