// Every screen drawn by td-host: no asset is missing on the way, and each shot holds a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostRun.h"
#include "engine/Image.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

// Slot 1: Normal complete, Nightmare battles 1 and 2 won, an hour of play, 100 jewels, flame
// learned, a Lucky Charm in bag cell 0.
void WriteSlot(const TempDir& dir) {
    std::filesystem::create_directories(dir.File("data"));
    CGStorageData save;
    save.SetFullFileName((dir.File("data") + "/Save1.dat").c_str());
    for (int battle = 1; battle <= 7; ++battle) save.battleResult.At((battle - 1) * 3).score = 100;
    for (int battle = 1; battle <= 2; ++battle) save.battleResult.At((battle - 1) * 3 + 1).score = 100;
    save.statistics.playSeconds = 3600;
    save.money.jewel = 100;
    save.gameData.skill[6] = 1;  // flame
    save.items[0] = 9;           // Lucky Charm
    ASSERT_TRUE(save.SetDirty(true));
}

// The share of the picture's pixels that are the renderer's black ground.
double BlackShare(const eng::Image& image) {
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const eng::Color4 c = image.at(x, y);
            black += c.r == 0 && c.g == 0 && c.b == 0;
        }
    return static_cast<double>(black) / (image.width() * image.height());
}

}  // namespace

TEST(HostScreens, EveryScreenIsDrawnWithoutAMissingFile) {
    TempDir dir;
    WriteSlot(dir);
    const std::string script = ScriptText("screens.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script, "--shots " + dir.File("shots") + " --every 1000000");  // the named shots only
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "") << "every picture, map, table and sound is found";
    for (const char* name : {"main", "options", "slots-delete", "map-review", "map", "store", "skill", "shop", "equip",
                             "equip-picker", "inventory", "battle-preview", "battle-drag", "battle-spell",
                             "battle-cast", "battle-exit"}) {
        eng::Image shot;
        std::string why;
        ASSERT_TRUE(shot.readPng(dir.File("shots/" + std::string(name) + ".png"), why)) << name << ": " << why;
        EXPECT_EQ(shot.width(), 480) << name;
        EXPECT_EQ(shot.height(), 320) << name;
        EXPECT_LT(BlackShare(shot), 0.02) << name << ": a background or the map covers the screen";
    }
}
