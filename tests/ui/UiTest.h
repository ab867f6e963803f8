// Fixture of the UI kit's tests: a clean engine with a running scene and named frames on demand.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        Frames(1);
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        eng::Director::shared().reset();
        eng::FileUtils::shared().reset();
    }
    // Adds a frame of that full name and size to the engine's frame cache.
    static eng::SpriteFrame* AddFrame(const std::string& name, float w, float h, float x = 0, float y = 0) {
        eng::SpriteFrame* frame = eng::SpriteFrame::create(nullptr, eng::Rect(x, y, w, h));
        eng::SpriteFrameCache::shared().addFrame(name, frame);
        return frame;
    }
    // A frame-list name not used before in this process (the frame manager caches lists by name).
    static std::string FreshName(const std::string& base) {
        static int counter = 0;
        return base + "x" + std::to_string(++counter) + "_";
    }
    // How often the effect has been played since the test began.
    static int Effects(const char* file) {
        const auto& calls = eng::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), eng::Audio::Call{"playEffect", file, false}));
    }
    // Runs n frames of dt seconds.
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) eng::Director::shared().step(dt);
    }

    eng::Scene* scene = nullptr;  // the running scene, owned by the director
};
