// A fixture for the router: built assets, a temporary writable directory, a settable clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CSceneMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "util/WallClock.h"

class RouterTest : public EngineTest {
protected:
    static long& Now() {
        static long now = 1000000;
        return now;
    }
    static long ReadNow() { return Now(); }

    void SetUp() override {
        EngineTest::SetUp();
        // The entry resolves assets under "assets"; the built assets are such a directory.
        const std::filesystem::path assets(TD_TEST_ASSET_DIR);
        ASSERT_EQ(assets.filename(), "assets");
        ASSERT_EQ(chdir(assets.parent_path().c_str()), 0);
        eng::FileUtils::shared().setWritableDirectory(dir.path().string());
        WallClock::SetSource(&ReadNow);
        eng::MessageBox::shared().reset();
    }
    void TearDown() override {
        WallClock::SetSource(nullptr);
        EngineTest::TearDown();
    }

    // The texts sent with a title, in order.
    static std::vector<std::string> Sent(const std::string& title) {
        std::vector<std::string> texts;
        for (const auto& e : eng::MessageBox::shared().entries())
            if (e.title == title) texts.push_back(e.text);
        return texts;
    }
    // Sends a code through the router and runs the frame that shows the scene: that scene as T,
    // or null when another one runs.
    template <class T>
    static T* Show(int code) {
        CSceneMgr& router = CSceneMgr::Instance();
        router.OnSceneEnd(router.GetCurScene(), code, 0);
        Step();
        return dynamic_cast<T*>(router.GetCurScene());
    }
    static std::vector<std::string> Pages() { return Sent("@analytics_page@"); }

    TempDir dir;
};
