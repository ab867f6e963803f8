// Fixture of the UI kit's tests: a clean engine with a running scene and named frames on demand.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/CFrameMgr.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
        CFrameMgr::Instance();  // its first use loads the sheets; a test's own frames come after
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        Step(1);
    }
    // A frame-list name not used before in this process (the frame manager caches lists by name).
    static std::string FreshName(const std::string& base) {
        static int counter = 0;
        return base + "x" + std::to_string(++counter) + "_";
    }
    // How often the effect has been played since the test began.
    static int Effects(const char* file) { return static_cast<int>(eng::Audio::shared().timesPlayed(file)); }

    eng::Scene* scene = nullptr;  // the running scene, owned by the director
};
