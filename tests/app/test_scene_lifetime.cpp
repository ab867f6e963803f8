// Scenes built for a request that a later one in the same frame supersedes: they never enter, let go
// of everything they registered and are freed, and the scene that wins takes the next tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "audit/LiveAudit.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CEnergyPool.h"
#include "core/CTimerMgr.h"
#include "engine/KeyDispatcher.h"
#include "engine/Scene.h"
#include "screens/CMapScene.h"
#include "screens/CSaveDataScene.h"
#include "screens/ScreenTest.h"

namespace {

// The save-slot screen's first slot button.
constexpr eng::Point kFirstSlot{80, 150};

class SceneLifetime : public ScreenTest {
protected:
    static bool ABattleLayerObserves() {
        const auto observers = CGData::Instance().GetObservers();
        return std::any_of(observers.begin(), observers.end(),
                           [](CGDataCallBack* o) { return dynamic_cast<BattleScene*>(o) != nullptr; });
    }
};

TEST_F(SceneLifetime, AScreenSupersededInItsFrameLeavesNothingBehind) {
    CGData& data = CGData::Instance();
    const struct {
        const char* what;
        int code;
    } cases[] = {
        {"battle 1 at Normal, help box up", SCENE_BATTLE},
        {"store pushed over the map", SCENE_INAPP},
        {"skill screen", SCENE_SKILL},
        {"shop", SCENE_SHOP},
    };
    for (const auto& c : cases) {
        CMapScene* map = Show<CMapScene>(SCENE_MAP);
        ASSERT_NE(map, nullptr) << c.what;
        const std::size_t scenes = eng::Scene::liveCount();
        data.SetBattle(1);
        data.SetLevel(0);
        data.SetMode(0);
        CSceneMgr& router = CSceneMgr::Instance();
        router.OnSceneEnd(map, c.code, 0);
        router.OnSceneEnd(map, SCENE_SAVEDATA, 0);  // the back key in the same frame
        Step();
        ASSERT_NE(dynamic_cast<CSaveDataScene*>(Current()), nullptr) << c.what;
        EXPECT_EQ(eng::Scene::liveCount(), scenes) << c.what << ": the map and the superseded scene are freed";
        const std::vector<std::string> findings = audit::CheckRegistrations();
        EXPECT_TRUE(findings.empty()) << c.what << ": " << findings.front();
        EXPECT_FALSE(ABattleLayerObserves()) << c.what;
        EXPECT_FALSE(CTimerMgr::Instance().HasTimers(&CEnergyPool::Instance())) << c.what;

        Settle();
        Tap(kFirstSlot.x, kFirstSlot.y);
        Step();
        EXPECT_NE(dynamic_cast<CMapScene*>(Current()), nullptr) << c.what << ": the tap reached the slot screen";
    }
}

// The next battle gains energy at the table's rate, not twice as fast as after a superseded one.
TEST_F(SceneLifetime, ABattleAfterASupersededOneGainsEnergyAtTheSameRate) {
    CSceneMgr& router = CSceneMgr::Instance();
    CGData& data = CGData::Instance();
    auto gain = [&] {
        router.OnSceneEnd(Current(), SCENE_BATTLE, 0);
        Step(60 * 7);  // past the first wave's preview
        const float start = data.GetEnergy();
        Step(60 * 5);
        const float gained = data.GetEnergy() - start;
        router.OnSceneEnd(Current(), SCENE_MAP, 0);
        Step();
        return gained;
    };
    ASSERT_NE(Show<CMapScene>(SCENE_MAP), nullptr);
    data.SetBattle(2);
    data.SetLevel(0);
    data.SetMode(0);
    const float first = gain();
    EXPECT_GT(first, 0);
    router.OnSceneEnd(Current(), SCENE_BATTLE, 0);
    router.OnSceneEnd(Current(), SCENE_MAP, 0);
    Step();
    ASSERT_NE(dynamic_cast<CMapScene*>(Current()), nullptr);
    EXPECT_EQ(gain(), first) << "one timer, one gain a second";
}

// A close and the store's push in one frame: the push wins and the screen stays below the store.
// When the store pops, that close never happened: the close button and the back key work again.
TEST_F(SceneLifetime, AScreenWhoseCloseTheStoreSupersededClosesAfterTheStore) {
    CSceneMgr& router = CSceneMgr::Instance();
    const struct {
        const char* what;
        int code;
        bool byKey;
    } cases[] = {{"shop, back key", SCENE_SHOP, true},      {"shop, close button", SCENE_SHOP, false},
                 {"skill screen, back key", SCENE_SKILL, true}, {"skill screen, close button", SCENE_SKILL, false}};
    constexpr eng::Point kClose{20, 295};
    for (const auto& c : cases) {
        ASSERT_NE(Show<CMapScene>(SCENE_MAP), nullptr) << c.what;
        eng::Scene* screen = Show<eng::Scene>(c.code);
        ASSERT_NE(screen, nullptr) << c.what;
        Settle();
        Tap(kClose.x, kClose.y);
        router.OnSceneEnd(screen, SCENE_INAPP, 0);  // the screen's get-more, in the same frame
        Step();
        ASSERT_EQ(eng::Director::shared().sceneCount(), 2u) << c.what << ": the store is pushed over the screen";
        router.OnSceneEnd(Current(), SCENE_POP, 0);
        Step();
        ASSERT_EQ(Current(), screen) << c.what;
        if (c.byKey)
            eng::KeyDispatcher::shared().keyDown(eng::KeyBack);
        else
            Tap(kClose.x, kClose.y);
        Step();
        EXPECT_NE(dynamic_cast<CMapScene*>(Current()), nullptr) << c.what << ": the screen closed";
    }
}

}  // namespace
