/*
 * Drives the screens by hand through their button handlers and the key dispatcher, and checks the
 * scene codes they report. An Owner takes the router's place as their callback, so no scene change
 * follows and one screen can be pressed repeatedly. The scenes are adopted from new, so the test's
 * Ref holds the first reference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "engine/AutoreleasePool.h"
#include "engine/KeyDispatcher.h"
#include "engine/MessageBox.h"
#include "screens/CEquipScene.h"
#include "screens/CMainScene.h"
#include "screens/CSaveDataScene.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/RouterTest.h"

namespace {

// Records the codes the scenes send.
struct Owner : CSceneCallBack {
    void OnSceneEnd(eng::Scene*, int code, intptr_t extra) override {
        codes.push_back(code);
        extras.push_back(extra);
    }
    std::vector<int> codes;
    std::vector<intptr_t> extras;
};

class Scenes : public RouterTest {
protected:
    // The router exists before any scene, as in the running game.
    void SetUp() override {
        RouterTest::SetUp();
        CSceneMgr::Instance();
    }
    // The storage and the director are shared instances that outlive a test, so both are put back
    // before the base class tears down.
    void TearDown() override {
        CGStorageData::Instance().SetFullFileName("");
        eng::Director::shared().reset();
        RouterTest::TearDown();
    }
    // A fixture member, so it outlives the scenes, which are locals of the test bodies and report
    // through a raw pointer to it.
    Owner owner;
};

TEST_F(Scenes, SaveSlotScreenOpensOneSlotAndSendsOneCode) {
    // Non-zero values planted so that the reset by a new game shows below.
    CGStorageData::Instance().statistics.playSeconds = 77;
    CGData::Instance().SetLevel(2);
    eng::Ref<CSaveDataScene> scene = eng::Ref<CSaveDataScene>::adopt(new CSaveDataScene(&owner));
    scene->onEnter();  // the engine hands keys to the running scene's tree only
    scene->OnExpert(nullptr);  // no file yet: a new game
    EXPECT_EQ(CGStorageData::Instance().GetPath(), dir.File("Save2.dat"));
    EXPECT_EQ(CGStorageData::Instance().statistics.playSeconds, 0);
    EXPECT_EQ(CGData::Instance().GetLevel(), 0);
    // The first choice closes the screen to further ones: these two calls and the back key add no
    // code, though the key still counts as handled, and the path stays on Save2.dat.
    scene->OnBeginner(nullptr);
    scene->OnClose(nullptr);
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(4));
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAP}));
    EXPECT_EQ(CGStorageData::Instance().GetPath(), dir.File("Save2.dat"));
}

TEST_F(Scenes, ScreensWithoutAGuardReportEveryTime) {
    eng::Ref<CEquipScene> scene = eng::Ref<CEquipScene>::adopt(new CEquipScene(&owner));
    scene->OnClose();
    scene->OnClose();
    scene->OnShop(nullptr);
    scene->OnInventory(nullptr);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAP, SCENE_MAP, SCENE_SHOP, SCENE_INVENTORY}));
}

TEST_F(Scenes, MainMenuKeysQuitAndStartLeadsToTheSlots) {
    eng::Ref<CMainScene> scene = eng::Ref<CMainScene>::adopt(new CMainScene(&owner));
    scene->onEnter();  // the engine hands keys to the running scene's tree only
    EXPECT_FALSE(eng::KeyDispatcher::shared().keyDown(5));
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(4));
    scene->OnUrl(nullptr);
    scene->OnContinue(nullptr);
    EXPECT_EQ(Sent("@cmd@"), (std::vector<std::string>{"exit"}));
    EXPECT_EQ(Sent("@openurl@"), (std::vector<std::string>{"self"}));
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_SAVEDATA}));
    // No onExit runs here, so the key registration has to end with the scene's destruction.
    scene.reset();
    EXPECT_FALSE(eng::KeyDispatcher::shared().keyDown(4)) << "the destroyed menu still takes keys";
}

TEST_F(Scenes, ChangeMapReplacesTheBattleLayer) {
    CGData::Instance().SetBattle(4);
    // ChangeMap is given the battle number only; the mode the layer reports comes from these live
    // values.
    CGData::Instance().SetMode(1);
    eng::Ref<CBattleScene> scene = eng::Ref<CBattleScene>::adopt(new CBattleScene(&owner));
    EXPECT_EQ(scene->GetLayer(), nullptr);
    scene->ChangeMap(4);
    // Weak, because a counted reference would raise the refCount checked below and keep the old
    // layer alive past the drain.
    eng::WeakRef<BattleScene> first(scene->GetLayer());
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get()->GetBattle(), 4);
    EXPECT_EQ(first.get()->GetMode(), 1);
    EXPECT_EQ(first.get()->refCount(), 1) << "held by the child list alone";
    // The same battle again still builds a new layer.
    scene->ChangeMap(4);
    eng::AutoreleasePool::shared().drain();  // the engine drops removed nodes at the end of the frame
    EXPECT_FALSE(first) << "the old layer is gone";
    ASSERT_NE(scene->GetLayer(), nullptr);
    EXPECT_EQ(scene->children().front(), scene->GetLayer()) << "the new layer, below its HUD and weather";
    CGData::Instance().SetMode(0);
}

}  // namespace
