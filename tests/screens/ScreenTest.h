// A fixture for the screens: the router over the built assets, a fresh open save and options,
// touches at design points and saved games written into the writable directory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "core/CFrameMgr.h"
#include "core/CGOptions.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/TouchDriver.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/RouterTest.h"

// Records the codes a scene sends instead of routing them.
struct CodeRecorder : CSceneCallBack {
    void OnSceneEnd(eng::Scene*, int code, intptr_t) override { codes.push_back(code); }
    std::vector<int> codes;
};

// Records the difficulty notices.
struct LevelWatch : CGDataCallBack {
    LevelWatch() { CGData::Instance().Join(this); }
    ~LevelWatch() override { CGData::Instance().Leave(this); }
    void OnLevelChanged(int level) override { levels.push_back(level); }
    void OnMoneyBagChanged(int) override { ++moneyBags; }
    std::vector<int> levels;
    int moneyBags = 0;
};

// Marks battles won (score 1, no life lost) at a difficulty.
inline void Win(CGStorageData& save, std::initializer_list<int> battles, int difficulty) {
    for (int b : battles) save.battleResult.At((b - 1) * CBattleResult::kLevels + difficulty).score = 1;
}

class ScreenTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        eng::FileUtils::shared().setAssetRoot("assets");
        CFrameMgr::Instance().LoadSheets();  // the reset emptied the frame cache
        CSceneMgr::Instance();
        CGStorageData& save = CGStorageData::Instance();
        save.SetFullFileName("");
        save.Reset();
        save.purchase = CPurchaseData();
        save.statistics = CStatistics2();
        CGData::Instance().SetLevel(0);
        CGOptions& options = CGOptions::Instance();
        options.SetFileName("options.dat");
        if (!options.GetMusic()) options.ToggleMusic();
        if (!options.GetSoundFx()) options.ToggleSoundFx();
        eng::Audio::shared().reset();
    }
    void TearDown() override {
        CGStorageData::Instance().SetFullFileName("");
        RouterTest::TearDown();
    }

    static eng::Scene* Current() { return CSceneMgr::Instance().GetCurScene(); }
    static void Tap(float x, float y) { eng::TouchDriver().tap({x, y}); }
    // A finger down at from, moved to each point, lifted at the last.
    static void Drag(eng::Point from, const std::vector<eng::Point>& path) {
        eng::TouchDriver driver;
        driver.began(0, from);
        for (const eng::Point& p : path) driver.moved(0, p);
        driver.ended(0, path.empty() ? from : path.back());
    }
    // Waits until the boxes have dropped in.
    static void Settle() { Step(60); }
    // The effects played since the last audio reset.
    static int Played(const std::string& file) { return static_cast<int>(eng::Audio::shared().timesPlayed(file)); }

    // Writes a slot file of the writable directory: a new game changed by edit.
    static void WriteSlot(const char* name, const std::function<void(CGStorageData&)>& edit = {}) {
        CGStorageData save;
        save.SetFileName(name);
        if (edit) edit(save);
        save.SetDirty(true);
    }
};
