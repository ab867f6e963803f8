// Fixture for engine tests: every test starts and ends with a clean engine.
#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        eng::Director::shared().reset();
        eng::FileUtils::shared().reset();
    }
    /// Runs `n` frames of `dt` seconds.
    static void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) eng::Director::shared().step(dt);
    }
};

/// A node that counts its destruction into a flag.
class Tracked : public eng::Node {
public:
    explicit Tracked(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Tracked() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_;
};
