// Fixture of the battle tests: the router on the built assets with a fresh open save, a battle
// entered by scene code, and frames stepped at 1/60 s.
#pragma once

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "core/TouchHelper.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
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
        CGData::Instance().SetMode(0);
        CGData::Instance().SetLevel(0);
        CSceneMgr::Instance().SetRunFlag(true);
    }
    void TearDown() override {
        CGData::Instance().SetMode(0);
        CGStorageData::Instance().Reset();
        RouterTest::TearDown();
    }

    // Enters a battle through the router (code 3) and runs the frame in which its scene enters.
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
    // Steps frames until the wave counter reaches wave or the frame budget runs out; the frames run.
    static int StepToWave(int wave, int budget) {
        int frames = 0;
        while (CGData::Instance().GetWave() < wave && frames < budget) {
            Step();
            ++frames;
        }
        return frames;
    }
};
