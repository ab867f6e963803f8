/*
 * Checks how a battle is set up, refused and taken down, on the real router, scene and layer. A
 * test enters a battle with Enter, or puts a written map or data table under the layer with
 * ChangeMap, then steps frames and reads the layer, the scene's children and the shared
 * singletons. Battle data that is null after a map change is the sign of a refusal, which leads
 * back to the world map within two frames. The save, the energy pool, the notices and the recorded
 * messages outlive a battle, so tests that go through several cases take the layer down or clear
 * the records between them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battledata/CBattleData.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlescene/CTapMessageBox.h"
#include "engine/BatchNode.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/ParticleEmitter.h"
#include "engine/TileMap.h"
#include "screens/CMapScene.h"
#include "ui/CInfoDialog.h"

namespace {

// Looks at direct children, not deeper descendants, and keeps their order. The match is by
// dynamic_cast, so objects of derived classes are found too. The pointers are borrowed from the
// node and do not keep the children alive.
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

// Battle 1 at level 0 is the case that shows the help box. The first wave is held back until the
// box has gone, while the energy pool already runs.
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
        // At 60 frames a second the flight takes 30 frames; one more leaves room for the callback
        // that starts the wave.
        Step(31);  // the box flies out in 0.5 s, then calls back
        ASSERT_NE(layer->GetWave(), nullptr) << mode;
        // The layer keeps its box after the flight, so it is asked whether it is shown and not
        // compared with null.
        EXPECT_FALSE(layer->GetHelpBox()->IsShown());
        EXPECT_NE(layer->GetWavePreview(), nullptr);
        layer->Uninit();
    }
}

TEST_F(BattleTest, OtherBattlesAndDifficultiesStartTheirFirstWaveAtOnce) {
    // Battle 1 at other levels and other battles at level 0: neither the battle nor the level
    // alone brings up the help box.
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
    // An offset left over from a scrolled map. Starting from a value other than zero makes the
    // reset visible.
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
    // The wave total in CGData has to agree with the battle data the layer has loaded.
    EXPECT_EQ(CGData::Instance().GetTotalWave(), static_cast<int>(layer->GetBattleData()->GetWaves().size()));
    EXPECT_EQ(layer->GetInfoBar().GetItems().size(), 4u);
}

TEST_F(BattleTest, TheBattleDataFileComesFromTheModesProperty) {
    ASSERT_NE(Enter(2), nullptr);
    // Mode 0 takes "classic" first and falls back to "datafile"; mode 1 takes "endless" and has no
    // fallback. The second row holds both names of mode 0, and stage1.txt wins.
    const struct {
        const char* properties;
        int mode;
        const char* used;  // null: the map is not played in that mode
    } cases[] = {
        {R"(<property name="datafile" value="stage2.txt"/>)", 0, "stage2.txt"},
        {R"(<property name="classic" value="stage1.txt"/><property name="datafile" value="stage2.txt"/>)", 0,
         "stage1.txt"},
        {R"(<property name="datafile" value="stage2.txt"/>)", 1, nullptr},
        {R"(<property name="endless" value="stage1.txt"/>)", 1, "stage1.txt"},
        {R"(<property name="endless" value="stage4.txt"/>)", 0, nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        CGData::Instance().SetMode(c.mode);
        // A layer of its own for each row, outside any scene, so no row sees the battle data of
        // the one before.
        BattleScene layer(2, nullptr);
        const std::string map = WriteMap("m" + std::to_string(++n) + ".tmx", c.properties);
        layer.ChangeMap(map.c_str());
        ASSERT_EQ(layer.GetBattleData() != nullptr, c.used != nullptr) << c.properties << " mode " << c.mode;
        if (!c.used) continue;
        // The expected figures are read straight from the named table. Starting money and number
        // of waves then tell which file the layer took.
        const CBattleData expected(c.used, static_cast<Globaldef::BATTLEMODE>(c.mode));
        EXPECT_EQ(layer.GetBattleData()->GetMode(), c.mode);
        EXPECT_EQ(layer.GetBattleData()->GetInitMoney(), expected.GetInitMoney()) << c.used;
        EXPECT_EQ(layer.GetBattleData()->GetWaves().size(), expected.GetWaves().size()) << c.used;
    }
}

TEST_F(BattleTest, WeatherFollowsTheEffectPropertyExactly) {
    ASSERT_NE(Enter(3), nullptr);  // "snow"
    auto snow = ChildrenOf<eng::SnowEmitter>(Scene());
    // Stops the test here if the count is wrong, since the lines below index the first element.
    ASSERT_EQ(snow.size(), 1u);
    EXPECT_EQ(snow[0]->zOrder(), 1);
    EXPECT_EQ(snow[0]->position(), eng::Point(240, 320));
    ASSERT_NE(snow[0]->texture(), nullptr);
    Layer()->Uninit();

    ASSERT_NE(Enter(4), nullptr);  // "rain"
    auto rain = ChildrenOf<eng::RainEmitter>(Scene());
    ASSERT_EQ(rain.size(), 1u);
    EXPECT_EQ(rain[0]->position(), eng::Point(240, 320));
    // The snow of the battle before must not show up in the new scene.
    EXPECT_TRUE(ChildrenOf<eng::SnowEmitter>(Scene()).empty());
    Layer()->Uninit();

    ASSERT_NE(Enter(2), nullptr);  // "cloud"
    const std::vector<eng::Sprite*> clouds = Clouds(Scene());
    ASSERT_EQ(clouds.size(), 2u);
    const float w1 = clouds[0]->contentSize().width, w2 = clouds[1]->contentSize().width;
    ASSERT_GT(w1, 0);
    // Both clouds start with their centre half a width left of the screen edge, so their right
    // edge just touches x = 0.
    EXPECT_EQ(clouds[0]->position(), eng::Point(-w1 / 2, 160));
    EXPECT_EQ(clouds[1]->position(), eng::Point(-w2 / 2, 240));
    Step(300);  // 5 s: half of the first cloud's crossing
    // A crossing from -w1 / 2 to 480 + w1 / 2 has its middle at x = 240, whatever the width of the
    // cloud.
    EXPECT_NEAR(clouds[0]->position().x, 240, 1);
    // If the doubled speed reached the clouds, these 5 s would count as 10 and bring the first one
    // to the middle of its second crossing, near 240, not back to the left edge.
    CSpeedMgr::Instance().SetAcc(2.0f);
    Step(300);  // the game speed does not reach the clouds; at 10 s the first starts again
    EXPECT_LT(clouds[0]->position().x, 0);
    EXPECT_EQ(clouds[0]->position().y, 160);
    Layer()->Uninit();

    // A different case, a trailing space and an unknown word: a comparison that ignored case or
    // trimmed the value would let one of the first two through.
    for (const char* other : {"Snow", "snow ", "fog"}) {
        ASSERT_NE(Enter(5), nullptr);  // a map without weather
        const std::string map = WriteMap(std::string("w") + other + ".tmx",
                                         std::string(R"(<property name="datafile" value="stage2.txt"/><property name="effect" value=")") +
                                             other + "\"/>");
        Layer()->ChangeMap(map.c_str());
        // The map has to be accepted first, because a refused map shows no weather either and the
        // checks below would then prove nothing.
        ASSERT_NE(Layer()->GetBattleData(), nullptr);
        EXPECT_TRUE(ChildrenOf<eng::ParticleEmitter>(Scene()).empty()) << other;
        EXPECT_TRUE(Clouds(Scene()).empty()) << other;
        Layer()->Uninit();
    }
}

TEST_F(BattleTest, AMissingMapOrBattleDataNameReturnsToTheWorldMapNextFrame) {
    CGStorageData& save = CGStorageData::Instance();
    // The save is tied to a real file here so that a write during the failed battles could be
    // noticed.
    save.SetFullFileName(dir.File("Save1.dat").c_str());
    save.money.jewel = 7;
    save.SetDirty(true);
    // file_size throws when the file is missing, so this line also relies on the save having been
    // written by now.
    const auto before = std::filesystem::file_size(dir.File("Save1.dat"));
    const struct { int battle; const char* noticed; } cases[] = {{9, "level9.tmx"}, {32, "level32.tmx"}};
    for (const auto& c : cases) {
        eng::FileUtils::shared().clearNotices();
        // Clears what was recorded in the round before, so that the page list below holds this
        // round's two pages alone.
        eng::MessageBox::shared().reset();
        // The battle scene itself still enters when its map is missing; the failure shows in the
        // layer, which has neither battle data nor a wave.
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
    // Reads the file back, so the jewels compared are those on disk and not the ones still in
    // memory.
    save.Load();
    EXPECT_EQ(save.money.jewel, 7);
    EXPECT_EQ(std::filesystem::file_size(dir.File("Save1.dat")), before);
    // Unties the save from the temporary directory before later code can write to it.
    save.SetFullFileName("");
}

// With lives to spare such a battle would be won in its first frame and pay its reward.
TEST_F(BattleTest, BattleDataWithoutAnEnemyGroupIsNotPlayedInEitherMode) {
    CGStorageData& save = CGStorageData::Instance();
    const struct {
        const char* what;
        std::string waves;
        int mode;
    } cases[] = {{"no wave", "", 0}, {"waves without groups", "wave1 {\n}\nwave2 {\n}\n", 0}, {"no template", "", 1}};
    int n = 0;
    for (const auto& c : cases) {
        // Twenty lives, so that running out of lives cannot be what ends the battle. The number in
        // the name lets the notice below be matched to this case's own table.
        const std::string data = SmallBattle("nowave" + std::to_string(++n) + ".txt", 20, c.waves);
        eng::FileUtils::shared().clearNotices();
        eng::MessageBox::shared().reset();
        const int jewels = save.money.jewel;
        BattleScene* layer = PlayOn(data, c.mode);
        EXPECT_EQ(layer->GetBattleData(), nullptr) << c.what;
        EXPECT_EQ(layer->GetWave(), nullptr) << c.what;
        // Compares the whole list, so a second notice, or one from entering battle 2 inside
        // PlayOn, would fail the test as well.
        EXPECT_EQ(eng::FileUtils::shared().notices(),
                  (std::vector<std::string>{"refused file: " + data + ".cpt (no wave)"})) << c.what;
        Step(2);
        EXPECT_NE(dynamic_cast<CMapScene*>(eng::Director::shared().runningScene()), nullptr) << c.what;
        EXPECT_TRUE(Sent("@analytics_event@").empty()) << c.what << ": no battle was played";
        // The save is compared with the count taken before the battle, as a victory would have
        // paid into it.
        EXPECT_EQ(save.money.jewel, jewels) << c.what;
        EXPECT_EQ(save.battleResult.At(4).score, 0) << c.what << ": battle 2 at Nightmare stays open";
    }
}

// A battle in which no enemy could ever walk is refused as one without waves is, in both modes:
// groups that bring no enemy, a map without the layer that gives it its cells, entrances that no
// way joins to their exits. The file and the reason are told; nothing is played, paid or stored.
TEST_F(BattleTest, ABattleInWhichNoEnemyCanWalkIsNotPlayedInEitherMode) {
    CGStorageData& save = CGStorageData::Instance();
    const std::string map2 = FileText(std::string(TD_TEST_ASSET_DIR) + "/level2.tmx");
    // Battle 2's map naming `data` for both modes, without its background layer when `bare`.
    auto writeMap = [&](const std::string& name, const std::string& data, bool bare) {
        std::string map = map2;
        // The cut ends in front of the closing tag, which stays in the text; the replacement
        // therefore supplies the opening tag and no closing one.
        const size_t from = map.find("<properties>"), to = map.find("</properties>");
        map.replace(from, to - from, "<properties><property name=\"datafile\" value=\"" + data +
                                         "\"/><property name=\"endless\" value=\"" + data + "\"/>");
        if (bare) {
            const size_t layer = map.find("<layer name=\"background\"");
            // The 8 is the length of "</layer>", so the closing tag goes too. With the layer at
            // 100 and its closing tag at 400, 400 + 8 - 100 = 308 characters are erased.
            map.erase(layer, map.find("</layer>", layer) + 8 - layer);
        }
        const std::string path = dir.File(name);
        std::ofstream(path) << map;
        return path;
    };
    const std::string walkers = Wave(1, 3) + Wave(2, 2);
    // These waves do have a group, so the reason given is not "no wave"; with a count of 0 the
    // groups bring nobody.
    const std::string none = SmallBattle("none.txt", 20, Wave(1, 0) + Wave(2, 0));
    const std::string road = SmallBattle("road.txt", 20, walkers);
    // The first entrance starts on its own exit, which leaves no road to walk, and the second
    // starts at column 40. The bats of wave 3 show that flying does not help here.
    const std::string nowhere =
        WriteBattleData("nowhere.txt", "init {\nmoney=100,life=20\n}\nentry {\nfrom=0|6,to=0|6\nfrom=40|1,to=11|1\n}\n" +
                                           walkers + "wave3 {\nname=bat,count=2,fly=true,hp=10\n}\n");
    // The table behind the bare map is an ordinary one with walkers, so its refusal can come from
    // the missing layer alone.
    const std::string noneMap = writeMap("none.tmx", none, false), bareMap = writeMap("bare.tmx", road, true),
                      nowhereMap = writeMap("nowhere.tmx", nowhere, false);
    // The notice names the file at fault: the packed table when its waves are empty, the map when
    // the layer or the way is missing.
    const struct {
        const char* what;
        std::string map, told;
    } cases[] = {
        {"waves of no enemy", noneMap, "refused file: " + none + ".cpt (no enemy in any wave)"},
        {"a map without its background layer", bareMap, "refused file: " + bareMap + " (no background layer)"},
        {"entrances that lead nowhere", nowhereMap,
         "refused file: " + nowhereMap + " (no way from an entrance of " + nowhere + ".cpt to its exit)"},
    };
    for (const auto& c : cases) {
        for (int mode : {0, 1}) {
            // After a refused round the world map is running and Layer() gives null, hence the
            // test before the call.
            if (Layer()) Layer()->Uninit();
            Enter(2, 1, mode);
            // Cleared after Enter, so that the exact comparison below sees what ChangeMap reports
            // and nothing from the entry into battle 2.
            eng::FileUtils::shared().clearNotices();
            eng::MessageBox::shared().reset();
            const int jewels = save.money.jewel;
            Layer()->ChangeMap(c.map.c_str());
            EXPECT_EQ(Layer()->GetBattleData(), nullptr) << c.what << " " << mode;
            EXPECT_EQ(Layer()->GetWave(), nullptr) << c.what << " " << mode;
            EXPECT_EQ(eng::FileUtils::shared().notices(), (std::vector<std::string>{c.told})) << c.what << " " << mode;
            Step(2);
            EXPECT_NE(dynamic_cast<CMapScene*>(eng::Director::shared().runningScene()), nullptr) << c.what << " " << mode;
            EXPECT_TRUE(Sent("@analytics_event@").empty()) << c.what << " " << mode << ": no battle was played";
            EXPECT_EQ(save.money.jewel, jewels) << c.what << " " << mode;
            EXPECT_EQ(save.battleResult.At(4).score, 0) << c.what << " " << mode << ": battle 2 at Nightmare stays open";
        }
    }
    // The same files with one way open are played: a flying group over a map whose roads are closed.
    const std::string flyer = WriteBattleData("flyer.txt", "init {\nmoney=100,life=20\n}\nentry {\nfrom=0|6,to=11|1,fly=true\n}\n"
                                                           "wave1 {\nname=bat,count=2,fly=direct,hp=10\n}\n");
    if (Layer()) Layer()->Uninit();
    Enter(2, 1, 0);
    Layer()->ChangeMap(writeMap("flyer.tmx", flyer, false).c_str());
    // One entrance marked as flying and one group that flies direct are enough for the battle to
    // be accepted.
    EXPECT_NE(Layer()->GetBattleData(), nullptr);
}

TEST_F(BattleTest, AMapWithoutTheModesPropertyIsNotPlayed) {
    ASSERT_NE(Enter(2), nullptr);
    // Uninit empties the layer but leaves it in the running scene, so it can still be given
    // another map.
    Layer()->Uninit();
    eng::FileUtils::shared().clearNotices();
    const std::string map = WriteMap("bare.tmx", R"(<property name="effect" value="snow"/>)");
    Layer()->ChangeMap(map.c_str());
    EXPECT_EQ(Layer()->GetBattleData(), nullptr);
    // The map does ask for snow, but a refused map gets no weather.
    EXPECT_TRUE(ChildrenOf<eng::SnowEmitter>(Scene()).empty());
    EXPECT_EQ(eng::FileUtils::shared().notices(),
              (std::vector<std::string>{"refused file: " + map + " (no \"classic\" or \"datafile\" property)"}));
    Step(2);
    EXPECT_NE(dynamic_cast<CMapScene*>(eng::Director::shared().runningScene()), nullptr);
    // The same map file is refused in mode 1 with another reason, because that mode looks for
    // "endless".
    Enter(2, 1, 1);
    eng::FileUtils::shared().clearNotices();
    Layer()->ChangeMap(map.c_str());
    EXPECT_EQ(eng::FileUtils::shared().notices(),
              (std::vector<std::string>{"refused file: " + map + " (no \"endless\" property)"}));
}

TEST_F(BattleTest, UninitTwiceAndThenTheDestructor) {
    ASSERT_NE(Enter(2), nullptr);
    // The scene still owns the layer after Uninit, so this plain pointer can be used until the
    // director is reset below.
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
    EXPECT_EQ(CEnergyPool::Instance().GetEnergy(), 0);
    EXPECT_TRUE(CEnergyPool::Instance().IsPaused());
    // Taken after the first Uninit, to show that a second call leaves the displayed energy as it
    // is.
    const float shown = CGData::Instance().GetEnergy();
    // Losing the last life would end a battle whose layer still listened to CGData.
    CGData::Instance().SetLife(0);  // the layer no longer listens
    EXPECT_FALSE(layer->IsEnded());
    layer->Uninit();
    EXPECT_EQ(CGData::Instance().GetEnergy(), shown);
    // Uninit sets the run flag back to true. Clearing it first makes the flag evidence that the
    // destructor got there, even after two earlier calls; the layer pointer must not be used any
    // more.
    CSceneMgr::Instance().SetRunFlag(false);
    eng::Director::shared().reset();  // the scene and its layer go; the destructor runs Uninit again
    EXPECT_TRUE(CSceneMgr::Instance().GetRunFlag());
}

TEST_F(BattleTest, AnOldLayerGoingLaterLeavesTheNewBattlesEnergyAlone) {
    ASSERT_NE(Enter(2), nullptr);
    // The reference keeps the scene alive while ChangeMap runs on it and during the checks.
    eng::Ref<CBattleScene> old(Scene());
    old->ChangeMap(2);  // the old layer is taken down now, though the engine drops it later
    // Seven seconds of frames give the new battle time to fill its pool. Uninit sets the shared
    // pool to 0 and pauses it, so a late call from the old layer would show up in the two checks
    // below.
    Step(60 * 7);
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused());
    EXPECT_GT(CEnergyPool::Instance().GetEnergy(), 60);
    EXPECT_EQ(CGData::Instance().GetWave(), 1);
}

}  // namespace
