// Fixture for every test that touches the engine: each test starts and ends with a reset director,
// file access and speed factor, with helpers to add frames and step frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/CSpeedMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    // A clean engine: no scenes, no frames, no file settings, the game speed at 1.
    static void ResetEngine() {
        CSpeedMgr::Instance().SetAcc(1.0f);
        eng::Director::shared().reset();
        eng::FileUtils::shared().reset();
    }
    // Runs n frames of dt seconds.
    static void Step(int n = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) eng::Director::shared().step(dt);
    }
    // Puts a frame of that full name and rectangle, on a texture "sheet.png" holding it, into the
    // engine's frame cache.
    static eng::SpriteFrame* AddFrame(const std::string& name, float w = 16, float h = 16, float x = 0, float y = 0) {
        const eng::Size sheet{std::max(256.0f, x + w), std::max(256.0f, y + h)};
        auto texture = eng::Ref<eng::Texture>::adopt(new eng::Texture("sheet.png", sheet));
        eng::SpriteFrame* frame = eng::SpriteFrame::create(texture.get(), eng::Rect(x, y, w, h));
        eng::SpriteFrameCache::shared().addFrame(name, frame);
        return frame;
    }
};

// A node that counts its destruction into a flag.
class Tracked : public eng::Node {
public:
    explicit Tracked(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Tracked() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_;
};
