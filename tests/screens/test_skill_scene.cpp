// The skill screen as the player meets it: through the router, with taps on its buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ItemScreenTest.h"
#include "engine/KeyDispatcher.h"
#include "engine/TextLabel.h"
#include "rules/CSkillData.h"
#include "rules/SkillType.h"
#include "screens/CInappScene.h"
#include "screens/CMoneyInfo.h"
#include "screens/CSkillMenuItem.h"
#include "screens/CSkillScene.h"
#include "ui/CMenuItemFrame.h"
#include "util/Random48.h"

namespace {

using Globaldef::SKILL_ESTATES;
using Globaldef::SKILL_TERRAIN;
using Globaldef::SKILL_TOPOGRAPHY;

// The tests prepare the open save first and open the scene afterwards. In a skill byte, 0 means
// locked, 255 means unlocked with no level bought, and 1 upward is the level reached. Battle
// results are addressed as (battle - 1) * 3 for Normal, so battle 7 sits at index 18.
class SkillScreen : public ItemScreenTest {
protected:
    CSkillScene* Open() { return Show<CSkillScene>(SCENE_SKILL); }
    // Taps a skill button where the player sees it.
    static void TapSkill(CSkillScene* scene, int type) {
        // The spot is read from the item itself, so these taps keep working when the button layout
        // changes; only the layout test pins coordinates.
        const eng::Point p = scene->GetSkillItem(type)->position();
        Tap(p.x, p.y);
    }
    static void SetByte(int type, int b) { Save().gameData.skill[static_cast<size_t>(type)] = static_cast<uint8_t>(b); }
    static int Byte(int type) { return Save().gameData.skill[static_cast<size_t>(type)]; }
    // Battle 7 won at Normal opens Nightmare (highest difficulty 1).
    static void OpenNightmare() { Save().battleResult.At(6 * 3).score = 100; }
    static const Item& Level(int type, int n) { return *CSkillData::Instance().GetSkill(type).GetLevel(n); }
    // A null node counts as not shown. EXPECT_FALSE(Shown(...)) therefore also passes for a node
    // that was never made, while EXPECT_TRUE needs one that exists.
    static bool Shown(eng::Node* node) { return node && node->isVisible(); }
    static std::string Jewels(CMoneyInfo* info) { return info->GetLabel()->string(); }
};

// Lives as long as the process, so a test that uses the script sets it back to 0 first; otherwise
// a repeated run would start at a later draw.
long g_draw = 0;
long ScriptedDraw() { return g_draw++; }

// Expects one draw per button, in type order. With draws 0, 1, 2 and so on, button 0 gets 0 % 10 -
// 5 = -5 degrees and button 8 gets 3. An extra draw while the scene is built would shift the
// angles that follow it.
TEST_F(SkillScreen, ButtonsStandInFourColumnsTiltedByTheDrawnDegrees) {
    g_draw = 0;
    Random48::SetSource(&ScriptedDraw);
    CSkillScene* scene = Open();
    // Taken out before the ASSERT, because a failing ASSERT returns from the test and would leave
    // the script installed for the tests after it.
    Random48::SetSource(nullptr);
    ASSERT_NE(scene, nullptr);
    // Row by row from the top left: columns are 115 apart, rows 60 apart going down. Type 5 is
    // column 1 of row 1, hence (180, 180).
    const eng::Point places[9] = {{65, 240},  {180, 240}, {295, 240}, {410, 240}, {65, 180},
                                  {180, 180}, {295, 180}, {410, 180}, {65, 120}};
    for (int type = 0; type < 9; ++type) {
        CSkillMenuItem* item = scene->GetSkillItem(type);
        EXPECT_EQ(item->position(), places[type]) << type;
        EXPECT_EQ(item->rotation(), static_cast<float>(type % 10 - 5)) << type;
        EXPECT_FLOAT_EQ(item->scale(), 0.9f);
        EXPECT_EQ(item->GetName(), SkillNameFromType(static_cast<unsigned>(type)));
    }
}

// No skill byte is set here, so terrain is still locked. Its button reports itself disabled, yet a
// tap must select it, since that is how the player reads what unlocks it.
TEST_F(SkillScreen, LockedSkillsShowTheirDisabledPictureAndStillTellTheirCondition) {
    CSkillScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    CSkillMenuItem* item = scene->GetSkillItem(SKILL_TERRAIN);
    EXPECT_EQ(item->GetLevelLabel(), nullptr);
    EXPECT_FALSE(item->IsEnabled());
    EXPECT_TRUE(Shown(item->GetPicture(2)));
    EXPECT_FALSE(Shown(item->GetPicture(0)));
    TapSkill(scene, SKILL_TERRAIN);
    EXPECT_TRUE(Shown(item->GetPicture(2))) << "pressing does not switch the picture";
    ASSERT_EQ(scene->GetSelected(), item);
    const std::string text = scene->GetDescription()->string();
    const std::string need = "\nNeed: " + CSkillData::Instance().GetSkill(SKILL_TERRAIN).GetCondition();
    // Guards the subtraction below: with a text shorter than the condition the unsigned difference
    // would wrap and substr would throw instead of failing the check.
    ASSERT_GE(text.size(), need.size());
    EXPECT_EQ(text.substr(text.size() - need.size()), need);
    EXPECT_EQ(scene->GetDescription()->color(), eng::Color3(255, 255, 0));
    EXPECT_FALSE(Shown(scene->GetPrice()));
    EXPECT_FALSE(Shown(scene->GetUpgradeButton()));
    EXPECT_FALSE(Shown(scene->GetGetMoreButton()));
}

// Byte 255 must read as level 0, not as a number; a byte from 1 upward is shown as it is. The taps
// then check that selecting another skill takes the frame off the previous one.
TEST_F(SkillScreen, LevelLabelsFollowTheSkillBytes) {
    SetByte(SKILL_ESTATES, 255);
    SetByte(SKILL_TERRAIN, 3);
    CSkillScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetSkillItem(SKILL_ESTATES)->GetLevelLabel()->string(), "0");
    EXPECT_EQ(scene->GetSkillItem(SKILL_TERRAIN)->GetLevelLabel()->string(), "3");
    EXPECT_TRUE(Shown(scene->GetSkillItem(SKILL_TERRAIN)->GetPicture(0)));
    TapSkill(scene, SKILL_TERRAIN);
    TapSkill(scene, SKILL_TERRAIN);
    EXPECT_TRUE(Shown(scene->GetSkillItem(SKILL_TERRAIN)->GetSelectFrame())) << "a second tap keeps the selection";
    TapSkill(scene, SKILL_ESTATES);
    EXPECT_FALSE(Shown(scene->GetSkillItem(SKILL_TERRAIN)->GetSelectFrame()));
    const std::string text = scene->GetDescription()->string();
    EXPECT_NE(text.back(), '\n') << "one trailing line break is stripped";
}

// Three things decide the outcome: the skill is unlocked and has a next level, that level's
// difficulty is open, and the jewels cover its price. If either of the first two fails, even the
// price stays hidden; if only the jewels fall short, the price stays and the get-more button
// replaces upgrade.
TEST_F(SkillScreen, UpgradeShowsOnlyForAnOpenPayableNextLevel) {
    // Estates: level 4 needs Nightmare, and there are five levels.
    const int price1 = Level(SKILL_ESTATES, 1).buy_jewel, price4 = Level(SKILL_ESTATES, 4).buy_jewel;
    // The rows below rest on these two facts of the skill data. If the data changes, the test
    // stops here rather than failing in rows that no longer mean what their names say.
    ASSERT_EQ(Level(SKILL_ESTATES, 4).need_level, 1);
    ASSERT_EQ(CSkillData::Instance().GetSkill(SKILL_ESTATES).GetLevelCount(), 5);
    const struct {
        const char* name;
        int skillByte;
        bool nightmare;
        int jewels;
        bool price, upgrade, getMore;
    } cases[] = {
        {"locked", 0, true, 1000, false, false, false},
        {"last level", 5, true, 1000, false, false, false},
        {"next level needs Nightmare", 3, false, 1000, false, false, false},
        {"Nightmare open", 3, true, price4, true, true, false},
        {"exactly the price", 255, false, price1, true, true, false},
        {"one jewel short", 255, false, price1 - 1, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the Nightmare win and the jewels of the row before; without it "exactly the
        // price" would run with Nightmare still open.
        Save().Reset();
        SetByte(SKILL_ESTATES, c.skillByte);
        if (c.nightmare) OpenNightmare();
        Save().money.jewel = c.jewels;
        CSkillScene* scene = Open();
        ASSERT_NE(scene, nullptr);
        TapSkill(scene, SKILL_ESTATES);
        EXPECT_EQ(Shown(scene->GetPrice()), c.price);
        EXPECT_EQ(Shown(scene->GetUpgradeButton()), c.upgrade);
        EXPECT_EQ(Shown(scene->GetGetMoreButton()), c.getMore);
    }
}

// Checks at the money-bag notice that the slot file already holds the upgrade.
struct FileAtNotice : CGDataCallBack {
    explicit FileAtNotice(std::string path) : file(std::move(path)) {}
    void OnMoneyBagChanged(int) override {
        // Reads through an object of its own, so the byte comes from the disk and not from the
        // open save, which would show the upgrade even if nothing had been written.
        CGStorageData read;
        read.SetFullFileName(file.c_str());
        read.Load();
        byteAtNotice = read.gameData.skill[SKILL_ESTATES];
    }
    std::string file;
    // No byte can be -1, so a notice that never arrives fails the comparison too.
    int byteAtNotice = -1;
};

// Starts with exactly the price of level 1, so a correct payment leaves 0. Byte 255 has to become
// 1, the first level, and not the next number up.
TEST_F(SkillScreen, UpgradePaysWritesTheSlotThenAnnouncesTheMoney) {
    SetByte(SKILL_ESTATES, 255);
    Save().money.jewel = Level(SKILL_ESTATES, 1).buy_jewel;
    CSkillScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    FileAtNotice notice(dir.File("Save1.dat"));
    // The listener is a local object, so it has to leave before the test returns. That is why no
    // ASSERT, which could return early, stands between Join and Leave.
    CGData::Instance().Join(&notice);
    TapSkill(scene, SKILL_ESTATES);
    const eng::Point at = scene->GetUpgradeButton()->position();
    Tap(at.x, at.y);
    CGData::Instance().Leave(&notice);
    EXPECT_EQ(notice.byteAtNotice, 1);
    EXPECT_EQ(Byte(SKILL_ESTATES), 1);
    EXPECT_EQ(Save().money.jewel, 0);
    EXPECT_EQ(Written().money.jewel, 0);
    EXPECT_EQ(Jewels(scene->GetWallet()), "0");
    EXPECT_EQ(scene->GetSkillItem(SKILL_ESTATES)->GetLevelLabel()->string(), "1");
    EXPECT_EQ(Jewels(scene->GetPrice()), std::to_string(Level(SKILL_ESTATES, 2).buy_jewel)) << "the next price";
    // With 0 jewels left the next level is open but not payable, so the same refresh has to swap
    // the buttons.
    EXPECT_TRUE(Shown(scene->GetGetMoreButton()));
    EXPECT_EQ(CGData::Instance().GetItem().init_gold.value, Level(SKILL_ESTATES, 1).init_gold.value)
        << "the passive bonus is recomputed";
}

// The battle half of the condition is met before the scene opens, and terrain stands one level
// short, so the upgrade itself is what completes it. The check before the tap shows that opening
// the screen alone unlocks nothing.
TEST_F(SkillScreen, AnUpgradeThatMeetsAnEventUnlocksItsSkillOnTheSameScreen) {
    // Topography opens with battle 4 won at Normal and terrain at level 2.
    Save().battleResult.At(3 * 3).score = 100;
    SetByte(SKILL_TERRAIN, 1);
    Save().money.jewel = Level(SKILL_TERRAIN, 2).buy_jewel;
    CSkillScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Byte(SKILL_TOPOGRAPHY), 0);
    TapSkill(scene, SKILL_TERRAIN);
    scene->OnUpgrade(scene->GetUpgradeButton());
    EXPECT_EQ(Byte(SKILL_TERRAIN), 2);
    // Unlocking grants no level: the byte goes from 0 to 255, which the label shows as "0".
    EXPECT_EQ(Byte(SKILL_TOPOGRAPHY), 255);
    CSkillMenuItem* topography = scene->GetSkillItem(SKILL_TOPOGRAPHY);
    ASSERT_NE(topography->GetLevelLabel(), nullptr);
    EXPECT_EQ(topography->GetLevelLabel()->string(), "0");
    EXPECT_TRUE(Shown(topography->GetPicture(0)));
    EXPECT_EQ(Written().gameData.skill[SKILL_TOPOGRAPHY], 255);
}

TEST_F(SkillScreen, AWalletUnderThePushedStoreFollowsAPurchase) {
    SetByte(SKILL_ESTATES, 255);
    CSkillScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    TapSkill(scene, SKILL_ESTATES);
    ASSERT_TRUE(Shown(scene->GetGetMoreButton()));
    const eng::Point at = scene->GetGetMoreButton()->position();
    Tap(at.x, at.y);
    Step();
    ASSERT_NE(dynamic_cast<CInappScene*>(CSceneMgr::Instance().GetCurScene()), nullptr);
    EXPECT_EQ(Pages().back(), "inapp");
    // Changing the money alone tells nobody. The notice on the next line is what makes the wallet
    // and the buttons of the covered scene catch up.
    Save().money.AddJewel(50);  // a purchase as the store makes it
    CGData::Instance().ToggleMoneyBag();
    EXPECT_EQ(Jewels(scene->GetWallet()), "50");
    // Holds only while level 1 of estates costs at most 50 jewels.
    EXPECT_TRUE(Shown(scene->GetUpgradeButton())) << "back from the store, the level can be bought";
    EXPECT_FALSE(Shown(scene->GetGetMoreButton()));
}

// Records the codes a scene sends.
struct Owner : CSceneCallBack {
    void OnSceneEnd(eng::Scene*, int code, intptr_t) override { codes.push_back(code); }
    std::vector<int> codes;
};

// The back key is consumed both times but reported once, while the menu key is left unhandled. The
// get-more handler has no such latch and reports on each call, even after the close.
TEST_F(SkillScreen, BackKeyTwiceReportsOneClose) {
    // Declared before the scene, so it is destroyed after it; the scene keeps a pointer to this
    // owner.
    Owner owner;
    eng::Ref<CSkillScene> scene = eng::Ref<CSkillScene>::adopt(new CSkillScene(&owner));
    scene->onEnter();  // the engine hands keys to the running scene's tree only
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(eng::KeyBack));
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(eng::KeyBack));
    EXPECT_FALSE(eng::KeyDispatcher::shared().keyDown(eng::KeyMenu));
    scene->OnGetMore(nullptr);
    scene->OnGetMore(nullptr);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAP, SCENE_INAPP, SCENE_INAPP}));
}

}  // namespace
