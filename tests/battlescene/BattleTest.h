// Fixture of the battle tests: the router on the built assets with a fresh open save and the
// sprite sheets, a battle entered by scene code, maps written with chosen properties, taps.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnergyPool.h"
#include "core/TouchHelper.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDriver.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/FileText.h"
#include "support/RouterTest.h"

class BattleTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        // The sheets as the game has them: an engine reset drops them, and the frame manager
        // keeps what it first found under a name for the whole run.
        for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
            eng::SpriteFrameCache::shared().addSheet(sheet);
        CGStorageData::Instance().SetFullFileName("");
        CGStorageData::Instance().Reset();
        CGData::Instance().SetPause(0);
        CSceneMgr::Instance().SetRunFlag(true);
    }
    void TearDown() override {
        if (BattleScene* layer = Layer()) layer->Uninit();
        eng::Director::shared().resume();
        CSceneMgr::Instance().SetRunFlag(true);
        CGData::Instance().SetMode(0);
        CGData::Instance().SetPause(0);
        CGStorageData::Instance().Reset();
        RouterTest::TearDown();
    }

    // Enters a battle through the router (code 3) and runs the frame in which its scene enters.
    // Level 1 (Nightmare) by default, so that battle 1 shows no help box.
    CBattleScene* Enter(int battle, int level = 1, int mode = 0) {
        CGData::Instance().SetBattle(battle);
        CGData::Instance().SetLevel(level);
        CGData::Instance().SetMode(mode);
        CSceneMgr& router = CSceneMgr::Instance();
        router.OnSceneEnd(router.GetCurScene(), SCENE_BATTLE, 0);
        Step();
        return Scene();
    }
    // The running battle scene, or null.
    static CBattleScene* Scene() { return dynamic_cast<CBattleScene*>(eng::Director::shared().runningScene()); }
    // Its battle layer, or null.
    static BattleScene* Layer() { return Scene() ? Scene()->GetLayer() : nullptr; }
    // Steps frames until the wave counter reaches wave or the budget runs out; the frames run.
    static int StepToWave(int wave, int budget) {
        int frames = 0;
        for (; CGData::Instance().GetWave() < wave && frames < budget; ++frames) Step();
        return frames;
    }
    // Steps until the current wave's preview is gone (at most 7 s).
    static void StepPastPreview() {
        for (int i = 0; i < 7 * 60 && Layer() && Layer()->GetWavePreview(); ++i) Step();
    }
    // A copy of battle 2's map with the given property lines in place of its own; its full path.
    std::string WriteMap(const std::string& name, const std::string& properties) {
        std::string map = FileText(std::string(TD_TEST_ASSET_DIR) + "/level2.tmx");
        const size_t from = map.find("<properties>"), to = map.find("</properties>");
        map.replace(from, to - from, "<properties>" + properties);
        const std::string path = dir.File(name);
        std::ofstream(path) << map;
        return path;
    }
    // A battle data table packed into the temporary directory; the name a map property gives it.
    std::string WriteBattleData(const std::string& name, const std::string& text) {
        const std::string plain = dir.File(name);
        std::ofstream(plain) << text;
        const std::string pack = std::string(TD_BINARY_DIR) + "/tdpack pack --key " + TD_TABLE_KEY + " " + plain + " " +
                                 plain + ".cpt";
        EXPECT_EQ(std::system(pack.c_str()), 0);
        return plain;
    }
    // Battle data on battle 2's road: two entrances, the lives and the waves given.
    std::string SmallBattle(const std::string& name, int lives, const std::string& waves) {
        return WriteBattleData(name, "init {\nmoney=100,life=" + std::to_string(lives) +
                                         "\n}\nentry {\nfrom=0|6,to=11|1\nfrom=0|1,to=11|1\n}\n" + waves);
    }
    // One wave line of `count` quick grunts from entrance `entry` (0: any).
    static std::string Wave(int n, int count, int entry = 0) {
        return "wave" + std::to_string(n) + " {\nname=grunt,interval=0.5,count=" + std::to_string(count) +
               ",entry=" + std::to_string(entry) + ",speed=3,hp=10,money=1,cost=0.1\n}\n";
    }
    // A battle 2 of the mode moved onto a copy of its map whose mode's property names the data file.
    BattleScene* PlayOn(const std::string& dataFile, int mode = 0) {
        if (Layer()) Layer()->Uninit();
        Enter(2, 1, mode);
        const std::string key = mode == 1 ? "endless" : "datafile";
        Layer()->ChangeMap(
            WriteMap(dataFile + ".tmx", "<property name=\"" + key + "\" value=\"" + dataFile + "\"/>").c_str());
        return Layer();
    }
    static void Tap(float x, float y) { eng::TouchDriver().tap({x, y}); }
};
