// A test fixture on a freshly reset engine, with helpers to add frames and step frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CSpeedMgr.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::shared().reset();
        CSpeedMgr::Instance().SetAcc(1.0f);
    }
    void TearDown() override {
        CSpeedMgr::Instance().SetAcc(1.0f);
        eng::Director::shared().reset();
    }

    // Puts a 16 x 16 frame of that full name into the engine's frame cache.
    static eng::SpriteFrame* AddFrame(const std::string& name) {
        auto texture = eng::Ref<eng::Texture>::adopt(new eng::Texture("sheet.png", {256, 256}));
        eng::SpriteFrame* frame = eng::SpriteFrame::create(texture.get(), {0, 0, 16, 16});
        eng::SpriteFrameCache::shared().addFrame(name, frame);
        return frame;
    }
    // Runs frames of dt seconds.
    static void Step(int frames, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) eng::Director::shared().step(dt);
    }
};
