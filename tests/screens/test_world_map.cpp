/*
 * Checks the world map's carousel, its labels and buttons, and how it reads its position table.
 * Tests either write a save slot, load it and show the map through the router, or build the map
 * directly with a recorder as owner to see the codes it sends. Five slots show consecutive maps
 * with the current one in slot 3; a drag shifts the pictures and the release picks a new current
 * map. The save, level data and asset root are shared, so they must be set before the map is
 * built.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "engine/FrameShot.h"
#include "engine/Image.h"
#include "engine/KeyDispatcher.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/Texture.h"
#include "screens/CLevelMenuItem.h"
#include "screens/CMapScene.h"
#include "ui/CMenuItemFrame.h"

namespace {

constexpr float kRowY = 165;  // the carousel's slots in "worldmap.txt"

class WorldMap : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The flag is static and outlives the map, so TearDown sets it back to true.
        CMapScene::SetReviewFlag(false);
    }
    void TearDown() override {
        CMapScene::SetReviewFlag(true);
        ScreenTest::TearDown();
    }
    // Opens slot 1 with the edit applied, then shows the world map through the router.
    CMapScene* OpenMap(const std::function<void(CGStorageData&)>& edit = {}) {
        // The order matters: the file must exist before the load, and the load must come before
        // the map that shows its contents.
        WriteSlot("Save1.dat", edit);
        CGStorageData::Instance().SetFileName("Save1.dat");
        CGStorageData::Instance().Load();
        return Show<CMapScene>(SCENE_MAP);
    }
    // Packs the text as "worldmap.txt" in the test's directory and makes that the asset root.
    bool UseTable(const std::string& text) {
        const std::string plain = dir.File("worldmap.txt");
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before the packer reads it.
        std::ofstream(plain) << text;
        const std::string pack =
            std::string(TD_BINARY_DIR) + "/tdpack pack --key " + TD_TABLE_KEY + " " + plain + " " + plain + ".cpt";
        // On failure the asset root stays as it was and the caller's assertion stops the test.
        if (std::system(pack.c_str()) != 0) return false;
        eng::FileUtils::shared().setAssetRoot(dir.path().string());
        return true;
    }
};

// The factor is sqrt(1 - d / 200), where d is the distance from x 240 cut to a whole number, and 0
// from 200 on. At x 290, d is 50: sqrt(0.75) is 0.866, and 255 times that is cut to 220. At 240.9,
// d is 0 and the picture is still full size. The huge values lie outside the range of int, where a
// plain conversion would be undefined.
TEST_F(WorldMap, MoveSpriteScalesAndFadesByTheTruncatedDistance) {
    const struct {
        float x;
        float factor;
        int opacity;
    } cases[] = {
        {240, 1.0f, 255},       {290, 0.8660254f, 220}, {190, 0.8660254f, 220}, {340, 0.70710677f, 180},
        {390, 0.5f, 127},       {439.9f, 0.07071064f, 18}, {440, 0, 0},        {40, 0, 0},
        {700, 0, 0},            {240.9f, 1.0f, 255},
        {3e9f, 0, 0},           {-3e9f, 0, 0},       {-2147483648.0f, 0, 0}, {1e38f, 0, 0},
    };
    CodeRecorder owner;
    eng::Ref<CMapScene> map = eng::Ref<CMapScene>::adopt(new CMapScene(&owner));
    auto texture = eng::Ref<eng::Texture>::adopt(new eng::Texture("picture.png", {100, 70}));
    eng::Ref<eng::Sprite> picture(eng::Sprite::create());
    picture->initWithTexture(texture.get(), {0, 0, 100, 70});
    for (const auto& c : cases) {
        map->MoveSprite(picture.get(), {c.x, 12}, {200, 140});
        // The target of 200 by 140 is twice the picture's 100 by 70, hence the 2 in front of the
        // factor.
        EXPECT_FLOAT_EQ(picture->scaleX(), 2 * c.factor) << c.x;
        EXPECT_FLOAT_EQ(picture->scaleY(), 2 * c.factor) << c.x;
        EXPECT_EQ(picture->opacity(), c.opacity) << c.x;
        EXPECT_EQ(picture->position(), eng::Point(c.x, 12));
    }
}

TEST_F(WorldMap, AFreshSaveShowsTheFirstMapWithTheNextTwoLocked) {
    // A value the table does not hold, so the 0 expected below can only come from building the
    // map.
    CGData::Instance().SetHighLand(9);
    CMapScene* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetTitles().size(), 7u);
    EXPECT_EQ(map->GetCurrentIndex(), 0);
    EXPECT_EQ(CGData::Instance().GetLevel(), 0);
    EXPECT_EQ(CGData::Instance().GetHighLand(), 0) << "the table's threshold";
    // Slot k shows map current + k - 3; with map 0 current, slots 1 and 2 would need maps -2 and
    // -1 and stay empty.
    EXPECT_EQ(map->GetPicture(1), nullptr);
    EXPECT_EQ(map->GetPicture(2), nullptr);
    // Indexed by k - 1; the first two entries are not read here, as those slots are empty.
    const int zs[] = {0, 0, 0, 1, 2};
    for (int k = 3; k <= 5; ++k) {
        ASSERT_NE(map->GetPicture(k), nullptr) << k;
        EXPECT_EQ(map->GetPicture(k)->zOrder(), zs[k - 1]);
        EXPECT_EQ(map->GetPicture(k)->position(), map->GetSlotPosition(k));
    }
    EXPECT_EQ(map->GetLock(3), nullptr);
    ASSERT_NE(map->GetLock(4), nullptr);
    EXPECT_NE(map->GetLock(5), nullptr);
    EXPECT_FLOAT_EQ(map->GetLock(4)->scale(), 1.0f);
    EXPECT_EQ(map->GetLock(4)->position(), eng::Point(100, 70));
    EXPECT_EQ(map->GetTitleLabel()->string(), "Green Pass");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(map->GetStar(i)->isVisible());
    EXPECT_EQ(map->GetWaveLabel()->string(), "");
    EXPECT_TRUE(map->GetClassicButton()->isEnabled());
    EXPECT_FALSE(map->GetSurvivalButton()->isEnabled());
    // Indexes start at 0 and file names at 1; an index outside the seven maps gives an empty name.
    EXPECT_EQ(map->GetMapName(6), "map7.png");
    EXPECT_EQ(map->GetMapName(7), "");
    EXPECT_EQ(map->GetMapName(-1), "");
}

// The columns in which the node alone draws anything: first and last, or (480, -1) for none.
std::pair<int, int> InkColumns(const eng::Node& node) {
    eng::FrameShot shot;
    const eng::Image image = shot.render(node, 480, 320);
    // Start values that any drawn pixel replaces: the first one found sets both ends, since min
    // and max start beyond the screen's columns.
    std::pair<int, int> columns{480, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!(image.at(x, y) == eng::Color4{0, 0, 0, 255}))
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
    return columns;
}

// The pictures beside the centre one lie above it: what they show keeps clear of what it shows.
TEST_F(WorldMap, TheNeighboursLeaveTheCentrePictureFree) {
    CMapScene* map = OpenMap([](CGStorageData& save) { Win(save, {1, 2, 3}, 0); });
    ASSERT_EQ(map->GetCurrentIndex(), 3);
    const auto centre = InkColumns(*map->GetPicture(3));
    EXPECT_GT(centre.second - centre.first, 120) << "the centre picture is drawn";
    const auto left = InkColumns(*map->GetPicture(2)), right = InkColumns(*map->GetPicture(4));
    // An empty picture would give (480, -1) and pass both comparisons below, so each neighbour
    // must first prove to be drawn.
    EXPECT_GT(left.second - left.first, 60);
    EXPECT_GT(right.second - right.first, 60);
    EXPECT_LT(left.second, centre.first);
    EXPECT_GT(right.first, centre.second);
}

TEST_F(WorldMap, ReleaseMakesTheMostCentredPictureCurrentTiesToTheLowerSlot) {
    const struct {
        const char* what;
        std::vector<float> moves;  // x of each move from 240
        int index;                 // the current map afterwards
    } cases[] = {
        {"no drag", {}, 3},
        {"half a pixel left", {239.5f}, 3},
        {"one slot right", {300, 360}, 2},
        {"tie between slots 2 and 3", {300}, 2},
        {"two slots right", {460}, 1},
        {"onto the locked map", {120}, 3},
        {"past every picture: all fade to 0, the lowest slot wins", {240, 900}, 1},
    };
    // Three wins open the map at index 3, so slots 1 to 4 hold maps 1 to 4, and map 4 is still
    // locked.
    CMapScene* map = OpenMap([](CGStorageData& save) { Win(save, {1, 2, 3}, 0); });
    ASSERT_EQ(map->GetCurrentIndex(), 3);
    for (const auto& c : cases) {
        // Each case starts from map 3 again, because the one before may have changed the current
        // map.
        map->SetMapIndex(3);
        std::vector<eng::Point> path;
        for (float x : c.moves) path.push_back({x, kRowY});
        // Moving 60 right puts slots 2 and 3 at x 180 and 300, equally far from 240, and the lower
        // slot wins. Moving 660 right takes all pictures more than 200 away; all factors are 0,
        // and slot 1 wins with map 1.
        Drag({240, kRowY}, path);
        EXPECT_EQ(map->GetCurrentIndex(), c.index) << c.what;
        for (int k = 1; k <= CMapScene::kSlots; ++k) {
            // Slots can be empty: with map 1 current, slot 1 would need map -1.
            if (map->GetPicture(k)) {
                EXPECT_EQ(map->GetPicture(k)->position(), map->GetSlotPosition(k)) << c.what;
            }
        }
    }
    // A cancelled touch snaps back.
    map->SetMapIndex(3);
    eng::TouchDriver driver;
    driver.began(0, {240, kRowY});
    driver.moved(0, {330, kRowY});
    // Shows that the picture really moved, otherwise the return checked below would prove nothing.
    // A release here would have chosen slot 2, now 30 from the centre against 90 for slot 3.
    EXPECT_NE(map->GetPicture(3)->position(), map->GetSlotPosition(3));
    driver.cancelled(0, {330, kRowY});
    EXPECT_EQ(map->GetPicture(3)->position(), map->GetSlotPosition(3));
    EXPECT_EQ(map->GetCurrentIndex(), 3);
}

TEST_F(WorldMap, StarsAndWaveShowTheCurrentMapsResult) {
    const struct {
        int lifeLost;
        int endlessWave;
        int stars;
        const char* wave;
    } cases[] = {{0, 0, 3, ""}, {1, 12, 2, "12"}, {10, 0, 2, ""}, {11, 3, 1, "3"}};
    for (const auto& c : cases) {
        CMapScene* map = OpenMap([&](CGStorageData& save) {
            Win(save, {1, 2, 3}, 0);
            // Changed after the wins are entered, so these values replace the ones written for map
            // 0.
            BattleResult& r = save.battleResult.At(0);
            r.lifeLost = c.lifeLost;
            r.endlessWave = c.endlessWave;
        });
        // With three maps won the screen opens on map 3, so map 0 has to be selected.
        map->SetMapIndex(0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(map->GetStar(i)->isVisible(), i < c.stars) << c.lifeLost;
        EXPECT_EQ(map->GetWaveLabel()->string(), c.wave);
    }
}

TEST_F(WorldMap, ButtonsAndKeysSendTheirCodes) {
    CodeRecorder owner;
    eng::Ref<CMapScene> map = eng::Ref<CMapScene>::adopt(new CMapScene(&owner));
    map->onEnter();  // the engine hands keys to the running scene's tree only
    map->OnClose(nullptr);
    map->OnShop(nullptr);
    map->OnGetMore(nullptr);
    map->OnSkills(nullptr);
    // Key 82 is not taken: it sends no code and plays no click. Key 4 does the same as the close
    // button.
    EXPECT_FALSE(eng::KeyDispatcher::shared().keyDown(82));
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(4));
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_SAVEDATA, SCENE_SHOP, SCENE_INAPP, SCENE_SKILL, SCENE_SAVEDATA}));
    // Four handlers and key 4 make five clicks.
    EXPECT_EQ(Played("click.wav"), 5);
}

TEST_F(WorldMap, TheStoreIsPushedOverTheMapAndReturnsToIt) {
    CMapScene* map = OpenMap();
    Tap(360, 300);  // "morecash"
    Step();
    EXPECT_EQ(Pages().back(), "inapp");
    CSceneMgr::Instance().OnSceneEnd(Current(), SCENE_POP, 0);
    Step();
    // The same object as before the store opened: the map was kept, not built again.
    EXPECT_EQ(Current(), map);
}

// Positions are kept within one screen beyond the design screen's edges, and a drag of any length
// moves the pictures without overflow.
TEST_F(WorldMap, TablePositionsAreKeptNearTheScreen) {
    ASSERT_TRUE(UseTable("map1 {\nx=2147483647,y=-2147483648\n}\nmap3 {\nx=240,y=165\n}\n"
                         "map5 {\nx=-2147483648,y=2147483647\n}\nbattle1 {\nname=a\n}\n"));
    CodeRecorder owner;
    eng::Ref<CMapScene> map = eng::Ref<CMapScene>::adopt(new CMapScene(&owner));
    // On a screen of 480 by 320, x is kept within -480 to 960 and y within -320 to 640.
    EXPECT_EQ(map->GetSlotPosition(1), eng::Point(960, -320));
    EXPECT_EQ(map->GetSlotPosition(3), eng::Point(240, 165));
    EXPECT_EQ(map->GetSlotPosition(5), eng::Point(-480, 640));
    for (int dx : {INT_MAX, INT_MIN, 0}) map->MoveMap(dx);
}

// A missing section takes the position read last (one shared point); a missing "highland" keeps the
// threshold; without titles no map has a picture.
TEST_F(WorldMap, MissingSectionsTakeThePositionReadLast) {
    ASSERT_TRUE(UseTable("close {\nx=20,y=300\n}\nmap3 {\nx=240,y=165\n}\nname {\nx=100,y=272\n}\n"
                         "classic {\nx=150,y=22\n}\nwave {\nx=330,y=248\n}\n"));
    // With no "highland" in the table this value must survive, unlike the 9 in the fresh save
    // test.
    CGData::Instance().SetHighLand(7);
    CodeRecorder owner;
    eng::Ref<CMapScene> map = eng::Ref<CMapScene>::adopt(new CMapScene(&owner));
    EXPECT_TRUE(map->GetTitles().empty());
    EXPECT_EQ(map->GetCurrentIndex(), 0);
    for (int k = 1; k <= CMapScene::kSlots; ++k) EXPECT_EQ(map->GetPicture(k), nullptr);
    EXPECT_EQ(map->GetSlotPosition(3), eng::Point(240, 165));
    EXPECT_EQ(map->GetSlotPosition(1), eng::Point(0, 0)) << "slots have points of their own";
    EXPECT_EQ(map->GetTitleLabel()->position(), eng::Point(100, 272));
    EXPECT_EQ(map->GetTitleLabel()->string(), "");
    EXPECT_EQ(map->GetStar(0)->position(), eng::Point(150, 22)) << "no \"rank\": the classic position";
    // Stars stand 20 apart from the shared point: 150, 170, 190.
    EXPECT_EQ(map->GetStar(2)->position(), eng::Point(190, 22));
    EXPECT_EQ(map->GetWaveLabel()->position(), eng::Point(330, 248));
    EXPECT_EQ(CGData::Instance().GetHighLand(), 7);
    // The buttons in the order they were made: close, the difficulties, the modes, shop, store, skills.
    const eng::Point expected[] = {{20, 300}, {20, 272},  {100, 272}, {180, 272}, {150, 22},
                                   {150, 22}, {330, 248}, {330, 248}, {330, 248}};
    const auto& buttons = map->GetClassicButton()->parent()->children();
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->position(), expected[i]) << i;
    Drag({240, kRowY}, {{300, kRowY}});
    EXPECT_EQ(map->GetCurrentIndex(), 0) << "a release without pictures does nothing";
}

}  // namespace
