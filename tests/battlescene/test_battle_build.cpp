/*
 * Checks how a battle is built, refused and taken down, using the real router and assets. Enter
 * stores battle, level and mode in CGData and lets the router bring up the scene, whose layer then
 * exposes its map, battle data and wave. Maps written with chosen properties are swapped in
 * through ChangeMap to reach cases the shipped maps may not have. A battle that cannot be played
 * leaves null data and no wave, and the world map takes over two frames later. The energy pool,
 * CGData and the save are shared by all battles, so a test that enters several calls Uninit
 * between them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "BattleTest.h"
#include "battledata/CBattleData.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlescene/CTapMessageBox.h"
#include "engine/BatchNode.h"
#include "engine/FileUtils.h"
#include "engine/ParticleEmitter.h"
#include "engine/TileMap.h"
#include "screens/CMapScene.h"
#include "ui/CInfoDialog.h"

namespace {

// Looks at direct children only and keeps their order. The cast also accepts derived classes, so
// asking for a base class finds its subclasses too. The pointers are borrowed and must not be used
// once the node has dropped its children.
template <class T>
std::vector<T*> ChildrenOf(eng::Node* node) {
    std::vector<T*> found;
    for (eng::Node* child : node->children())
        if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
    return found;
}

// The drifting clouds on the scene: sprites at z 1 with opacity 128 (the HUD's read-outs aside).
std::vector<eng::Sprite*> Clouds(eng::Node* scene) {
    std::vector<eng::Sprite*> clouds;
    for (eng::Sprite* sprite : ChildrenOf<eng::Sprite>(scene))
        if (sprite->zOrder() == 1 && sprite->opacity() == 128 && !dynamic_cast<CInfoText*>(sprite)) clouds.push_back(sprite);
    return clouds;
}

// The help box depends on battle 1 and level 0 together, not on the mode, and the first wave is
// created only by the box's callback.
TEST_F(BattleTest, BattleOneAtNormalWaitsForTheHelpBoxInEitherMode) {
    for (int mode : {0, 1}) {
        ASSERT_NE(Enter(1, 0, mode), nullptr);
        BattleScene* layer = Layer();
        ASSERT_NE(layer->GetHelpBox(), nullptr) << mode;
        EXPECT_EQ(layer->GetWave(), nullptr);
        Step(60);
        EXPECT_EQ(layer->GetWave(), nullptr) << "no wave while the help box is up";
        EXPECT_EQ(CGData::Instance().GetEnergy(), 60 + 2) << "the pool runs during the help box";
        Tap(240, 160);
        // Half a second is 30 frames at 60 a second; one more leaves room for the callback.
        Step(31);  // the box flies out in 0.5 s, then calls back
        ASSERT_NE(layer->GetWave(), nullptr) << mode;
        // The box object remains after flying out and is merely hidden, so a non-null help box
        // does not mean that one is showing.
        EXPECT_FALSE(layer->GetHelpBox()->IsShown());
        EXPECT_NE(layer->GetWavePreview(), nullptr);
        layer->Uninit();
    }
}

TEST_F(BattleTest, OtherBattlesAndDifficultiesStartTheirFirstWaveAtOnce) {
    // Each case changes either the battle or the level of the combination that shows the help box,
    // so neither alone may trigger it.
    const struct { int battle, level; } cases[] = {{1, 1}, {1, 2}, {2, 0}, {7, 0}};
    for (const auto& c : cases) {
        ASSERT_NE(Enter(c.battle, c.level), nullptr);
        EXPECT_EQ(Layer()->GetHelpBox(), nullptr) << c.battle << "/" << c.level;
        EXPECT_NE(Layer()->GetWave(), nullptr) << c.battle << "/" << c.level;
        EXPECT_EQ(CGData::Instance().GetWave(), 1);
        EXPECT_EQ(CGData::Instance().GetScore(), 0);
        Layer()->Uninit();
    }
}

TEST_F(BattleTest, TheMapIsBuiltInItsOrderWithTheScrollOffsetReset) {
    // Imitates a scroll left over from an earlier battle. If building the map did not clear it,
    // taps on the new, unscrolled map would be shifted by 40 points in each direction.
    TouchHelper::SetOffset({-40, 40});
    ASSERT_NE(Enter(5), nullptr);
    BattleScene* layer = Layer();
    EXPECT_EQ(TouchHelper::GetOffset(), eng::Point(0, 0));
    ASSERT_NE(layer->GetMapNode(), nullptr);
    EXPECT_EQ(layer->GetMapNode()->parent(), layer);
    EXPECT_EQ(layer->GetMapNode()->zOrder(), 0);
    EXPECT_EQ(layer->GetMapNode()->position(), eng::Point(0, 0));
    ASSERT_NE(layer->GetUnitBatch(), nullptr);
    EXPECT_EQ(layer->GetUnitBatch()->parent(), layer->GetMapNode());
    EXPECT_EQ(layer->GetUnitBatch()->zOrder(), 1);
    ASSERT_NE(layer->GetMapLayer(), nullptr);
    EXPECT_EQ(layer->GetMapLayer()->GetMapSize().x, 18);
    // The announced number of waves has to match the loaded data, as it is kept apart in CGData.
    EXPECT_EQ(CGData::Instance().GetTotalWave(), static_cast<int>(layer->GetBattleData()->GetWaves().size()));
    EXPECT_EQ(layer->GetInfoBar().GetItems().size(), 4u);
}

TEST_F(BattleTest, TheBattleDataFileComesFromTheModesProperty) {
    ASSERT_NE(Enter(2), nullptr);
    // In mode 0 the property "classic" wins over "datafile", which serves as the fallback. Mode 1
    // takes "endless" and does not fall back to "datafile", nor does mode 0 borrow "endless".
    const struct {
        const char* properties;
        int mode;
        const char* used;  // null: the map is not played in that mode
    } cases[] = {
        {R"(<property name="datafile" value="stage2.txt"/>)", 0, "stage2.txt"},
        {R"(<property name="classic" value="stage3.txt"/><property name="datafile" value="stage2.txt"/>)", 0,
         "stage3.txt"},
        {R"(<property name="datafile" value="stage2.txt"/>)", 1, nullptr},
        {R"(<property name="endless" value="stage4.txt"/>)", 1, "stage4.txt"},
        {R"(<property name="endless" value="stage4.txt"/>)", 0, nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The mode must be set before ChangeMap, which chooses the property by it.
        CGData::Instance().SetMode(c.mode);
        BattleScene layer(2, nullptr);
        const std::string map = WriteMap("m" + std::to_string(++n) + ".tmx", c.properties);
        layer.ChangeMap(map.c_str());
        ASSERT_EQ(layer.GetBattleData() != nullptr, c.used != nullptr) << c.properties << " mode " << c.mode;
        if (!c.used) continue;
        // Parses the expected file directly, so that the starting money and the number of waves
        // show which file the layer read.
        const CBattleData expected(c.used, static_cast<Globaldef::BATTLEMODE>(c.mode));
        EXPECT_EQ(layer.GetBattleData()->GetMode(), c.mode);
        EXPECT_EQ(layer.GetBattleData()->GetInitMoney(), expected.GetInitMoney()) << c.used;
        EXPECT_EQ(layer.GetBattleData()->GetWaves().size(), expected.GetWaves().size()) << c.used;
    }
}

TEST_F(BattleTest, WeatherFollowsTheEffectPropertyExactly) {
    ASSERT_NE(Enter(3), nullptr);  // "snow"
    auto snow = ChildrenOf<eng::SnowEmitter>(Scene());
    ASSERT_EQ(snow.size(), 1u);
    EXPECT_EQ(snow[0]->zOrder(), 1);
    EXPECT_EQ(snow[0]->position(), eng::Point(240, 320));
    ASSERT_NE(snow[0]->texture(), nullptr);
    Layer()->Uninit();

    ASSERT_NE(Enter(4), nullptr);  // "rain"
    auto rain = ChildrenOf<eng::RainEmitter>(Scene());
    ASSERT_EQ(rain.size(), 1u);
    EXPECT_EQ(rain[0]->position(), eng::Point(240, 320));
    EXPECT_TRUE(ChildrenOf<eng::SnowEmitter>(Scene()).empty());
    Layer()->Uninit();

    ASSERT_NE(Enter(2), nullptr);  // "cloud"
    const std::vector<eng::Sprite*> clouds = Clouds(Scene());
    ASSERT_EQ(clouds.size(), 2u);
    const float w1 = clouds[0]->contentSize().width, w2 = clouds[1]->contentSize().width;
    ASSERT_GT(w1, 0);
    // Sprites are placed by their centre, so x = -width / 2 puts a cloud just outside the left
    // edge.
    EXPECT_EQ(clouds[0]->position(), eng::Point(-w1 / 2, 160));
    EXPECT_EQ(clouds[1]->position(), eng::Point(-w2 / 2, 240));
    Step(300);  // 5 s: half of the first cloud's crossing
    // The path runs from -w1 / 2 to 480 + w1 / 2, whose middle is 240 whatever the width of the
    // picture.
    EXPECT_NEAR(clouds[0]->position().x, 240, 1);
    CSpeedMgr::Instance().SetAcc(2.0f);
    // If the doubled speed did apply, these 5 s would count as 10, and the cloud would be halfway
    // through its second crossing, near x = 240, instead of back at the left edge.
    Step(300);  // the game speed does not reach the clouds; at 10 s the first starts again
    EXPECT_LT(clouds[0]->position().x, 0);
    EXPECT_EQ(clouds[0]->position().y, 160);
    Layer()->Uninit();

    // The effect name is compared exactly: a capital letter, a trailing blank or an unknown word
    // gives no weather, yet the battle itself is still loaded.
    for (const char* other : {"Snow", "snow ", "fog"}) {
        ASSERT_NE(Enter(5), nullptr);  // a map without weather
        const std::string map = WriteMap(std::string("w") + other + ".tmx",
                                         std::string(R"(<property name="datafile" value="stage2.txt"/><property name="effect" value=")") +
                                             other + "\"/>");
        Layer()->ChangeMap(map.c_str());
        ASSERT_NE(Layer()->GetBattleData(), nullptr);
        EXPECT_TRUE(ChildrenOf<eng::ParticleEmitter>(Scene()).empty()) << other;
        EXPECT_TRUE(Clouds(Scene()).empty()) << other;
        Layer()->Uninit();
    }
}

TEST_F(BattleTest, AMissingMapOrBattleDataNameReturnsToTheWorldMapNextFrame) {
    CGStorageData& save = CGStorageData::Instance();
    // The save goes to a real file here because the end of the test reads it back from disk: a
    // refused battle must leave the player's progress as it was.
    save.SetFullFileName(dir.File("Save1.dat").c_str());
    save.money.jewel = 7;
    save.SetDirty(true);
    const auto before = std::filesystem::file_size(dir.File("Save1.dat"));
    const struct { int battle; const char* noticed; } cases[] = {{9, "level9.tmx"}, {32, "level32.tmx"}};
    for (const auto& c : cases) {
        eng::FileUtils::shared().clearNotices();
        eng::MessageBox::shared().reset();
        // Entering still yields a battle scene; the refusal shows only in its layer, and the scene
        // is left by the frames that follow.
        ASSERT_NE(Enter(c.battle), nullptr) << c.battle;
        EXPECT_EQ(Layer()->GetBattleData(), nullptr);
        EXPECT_EQ(Layer()->GetWave(), nullptr);
        ASSERT_FALSE(eng::FileUtils::shared().notices().empty());
        EXPECT_NE(eng::FileUtils::shared().notices().back().find(c.noticed), std::string::npos);
        Step();  // the battle's first frame asks for the world map, which enters on the next
        Step();
        EXPECT_NE(dynamic_cast<CMapScene*>(eng::Director::shared().runningScene()), nullptr) << c.battle;
        EXPECT_EQ(Pages(), (std::vector<std::string>{"battle", "map"}));
        EXPECT_TRUE(Sent("@analytics_event@").empty()) << "no battle was played";
    }
    // Reads the file again, so the jewels checked next come from disk and not from memory.
    save.Load();
    EXPECT_EQ(save.money.jewel, 7);
    EXPECT_EQ(std::filesystem::file_size(dir.File("Save1.dat")), before);
    save.SetFullFileName("");
}

// With lives to spare such a battle would be won in its first frame and pay its reward.
TEST_F(BattleTest, BattleDataWithoutAnEnemyGroupIsNotPlayedInEitherMode) {
    CGStorageData& save = CGStorageData::Instance();
    // Covers both ways of having no enemies in mode 0, no wave at all and waves that hold no
    // group, and a missing template in mode 1. The 20 lives given below are the case in which an
    // empty battle would count as won.
    const struct {
        const char* what;
        std::string waves;
        int mode;
    } cases[] = {{"no wave", "", 0}, {"waves without groups", "wave1 {\n}\nwave2 {\n}\n", 0}, {"no template", "", 1}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string data = SmallBattle("nowave" + std::to_string(++n) + ".txt", 20, c.waves);
        eng::FileUtils::shared().clearNotices();
        eng::MessageBox::shared().reset();
        const int jewels = save.money.jewel;
        // PlayOn enters the ordinary battle 2 first and then swaps the map, so null data and a
        // null wave also show that nothing of the first map was kept.
        BattleScene* layer = PlayOn(data, c.mode);
        EXPECT_EQ(layer->GetBattleData(), nullptr) << c.what;
        EXPECT_EQ(layer->GetWave(), nullptr) << c.what;
        // Comparing the whole list demands exactly one notice, which names the packed file and not
        // the plain name from the map property.
        EXPECT_EQ(eng::FileUtils::shared().notices(),
                  (std::vector<std::string>{"refused file: " + data + ".cpt (no wave)"})) << c.what;
        Step(2);
        EXPECT_NE(dynamic_cast<CMapScene*>(eng::Director::shared().runningScene()), nullptr) << c.what;
        EXPECT_TRUE(Sent("@analytics_event@").empty()) << c.what << ": no battle was played";
        EXPECT_EQ(save.money.jewel, jewels) << c.what;
        EXPECT_EQ(save.battleResult.At(4).score, 0) << c.what << ": battle 2 at Nightmare stays open";
    }
}

TEST_F(BattleTest, AMapWithoutTheModesPropertyIsNotPlayed) {
    ASSERT_NE(Enter(2), nullptr);
    Layer()->Uninit();
    // Cleared after the battle was entered, so that the single notice expected below can only come
    // from the map change.
    eng::FileUtils::shared().clearNotices();
    const std::string map = WriteMap("bare.tmx", R"(<property name="effect" value="snow"/>)");
    Layer()->ChangeMap(map.c_str());
    EXPECT_EQ(Layer()->GetBattleData(), nullptr);
    // The map asks for snow, but a refused map must not leave its weather on the scene.
    EXPECT_TRUE(ChildrenOf<eng::SnowEmitter>(Scene()).empty());
    ASSERT_EQ(eng::FileUtils::shared().notices().size(), 1u);
    EXPECT_NE(eng::FileUtils::shared().notices()[0].find("bare.tmx"), std::string::npos);
    // One frame asks for the world map and the next one enters it.
    Step(2);
    EXPECT_NE(dynamic_cast<CMapScene*>(eng::Director::shared().runningScene()), nullptr);
}

TEST_F(BattleTest, UninitTwiceAndThenTheDestructor) {
    ASSERT_NE(Enter(2), nullptr);
    BattleScene* layer = Layer();
    Step(10);
    layer->Uninit();
    EXPECT_EQ(layer->GetBattleData(), nullptr);
    EXPECT_EQ(layer->GetWave(), nullptr);
    EXPECT_EQ(layer->GetMapLayer(), nullptr);
    EXPECT_EQ(layer->GetMapNode(), nullptr);
    EXPECT_EQ(layer->GetUnitBatch(), nullptr);
    EXPECT_EQ(layer->GetWavePreview(), nullptr);
    EXPECT_EQ(layer->childCount(), 0u);
    EXPECT_TRUE(layer->GetInfoBar().GetItems().empty());
    // The pool is a singleton that outlives the layer, so Uninit has to empty and pause it or it
    // would go on filling without a battle.
    EXPECT_EQ(CEnergyPool::Instance().GetEnergy(), 0);
    EXPECT_TRUE(CEnergyPool::Instance().IsPaused());
    // The pool is at 0 now, but the figure in CGData is a separate value; it is remembered to
    // prove that a second Uninit does not touch it.
    const float shown = CGData::Instance().GetEnergy();
    // Running out of lives ends a battle that still listens, so this shows that Uninit has
    // unsubscribed the layer.
    CGData::Instance().SetLife(0);  // the layer no longer listens
    EXPECT_FALSE(layer->IsEnded());
    layer->Uninit();
    EXPECT_EQ(CGData::Instance().GetEnergy(), shown);
    // Lowered by hand so that the last check can tell whether the destructor's Uninit raised it
    // again; SetUp had already left it true.
    CSceneMgr::Instance().SetRunFlag(false);
    eng::Director::shared().reset();  // the scene and its layer go; the destructor runs Uninit again
    EXPECT_TRUE(CSceneMgr::Instance().GetRunFlag());
}

TEST_F(BattleTest, AnOldLayerGoingLaterLeavesTheNewBattlesEnergyAlone) {
    ASSERT_NE(Enter(2), nullptr);
    // This reference keeps the old scene alive across the switch, so calling it and dropping it
    // late are both possible.
    eng::Ref<CBattleScene> old(Scene());
    old->ChangeMap(2);  // the old layer is taken down now, though the engine drops it later
    // The 7 s cover the longest wave preview, giving the new battle time to run and gather energy.
    Step(60 * 7);
    // The pool is shared by both battles. Uninit empties and pauses it, so a late second teardown
    // of the old layer must not do so again while the new battle is using it.
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused());
    EXPECT_GT(CEnergyPool::Instance().GetEnergy(), 60);
    EXPECT_EQ(CGData::Instance().GetWave(), 1);
}

}  // namespace
