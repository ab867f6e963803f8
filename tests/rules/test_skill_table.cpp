/*
 * Checks how skills are read from their table, how learned levels add up to one bonus, and which
 * texts the skill screen shows. The fixture has filled CSkillData, and the tests set levels in the
 * open slot's gameData to see what GetTotalSkill and Update make of them. Saved values are 0 for
 * locked, 255 for unlocked without a level, and otherwise a level counted from 1. Update carries
 * the total on into CGData, which tells its listeners.
 */
#include "rules/RulesFixture.h"

namespace {

using SkillTable = RulesTest;
using namespace Globaldef;

// Whether the first record is a header decides the numbering of all levels after it: taken
// wrongly, level 1 would be lost or every level would move by one. Levels count from 1, so 0 and 3
// are both outside a skill with two. A type past the last skill gives an empty skill, not an
// error.
TEST_F(SkillTable, HeaderRecordIsReadOnlyWhenItHoldsAPropertyKey) {
    const CSkillData& skills = CSkillData::Instance();
    const CSkill& estates = skills.GetSkill(SKILL_ESTATES);  // no header: first record is level 1
    ASSERT_EQ(estates.GetLevelCount(), 2);
    EXPECT_EQ(estates.GetLevel(1)->init_gold.value, 10);
    const CSkill& life = skills.GetSkill(SKILL_LIFE);  // pos alone makes a header
    EXPECT_EQ(life.GetPos().x, 1);
    EXPECT_EQ(life.GetPos().y, 2);
    ASSERT_EQ(life.GetLevelCount(), 2);
    EXPECT_EQ(life.GetLevel(1)->init_life.value, 1);
    const CSkill& flame = skills.GetSkill(SKILL_FLAME);
    EXPECT_EQ(flame.GetTextureName(), "fire");
    EXPECT_EQ(flame.GetIconName(), "fire_icon");
    EXPECT_EQ(flame.GetLevelCount(), 2);
    EXPECT_EQ(skills.GetSkill(SKILL_TERRAIN).GetInfo(), "Raises\nthe ground\\tfor all");
    EXPECT_EQ(skills.GetSkill(SKILL_TOPOGRAPHY).GetLevelCount(), 0);  // missing section
    EXPECT_EQ(skills.GetSkill(9).GetLevelCount(), 0);
    EXPECT_EQ(estates.GetLevel(0), nullptr);
    EXPECT_EQ(estates.GetLevel(3), nullptr);
    EXPECT_EQ(SkillNameFromType(8), "bomb_skill");
    EXPECT_EQ(SkillNameFromType(9), "");
}

// Each coordinate is held to -4095..4095, so -4096 becomes -4095 while -3 and 7 pass unchanged.
// The first case uses the ends of the 32-bit range, where later arithmetic on an unlimited offset
// could overflow.
TEST_F(SkillTable, ACastOffsetReachesAtMostAcrossTheLargestMap) {
    const struct {
        const char* pos;
        int x, y;
    } cases[] = {{"2147483647|-2147483648", 4095, -4095}, {"-4096|4096", -4095, 4095}, {"-3|7", -3, 7}};
    for (const auto& c : cases) {
        CIni table = CIni::FromText(std::string("bomb {\npos=") + c.pos + "\n}\n");
        CSkill skill;
        skill.LoadProperty(table.GetSection("bomb"));
        EXPECT_EQ(skill.GetPos().x, c.x) << c.pos;
        EXPECT_EQ(skill.GetPos().y, c.y) << c.pos;
    }
}

// A level's record holds the full bonus, not a step: estates at level 2 gives 20, not 10 + 20. A
// saved 255 adds nothing, and neither does level 3 of a skill with two levels, so odd saved values
// cannot reach past the list.
TEST_F(SkillTable, TotalCountsLearnedPassiveLevelsOnly) {
    CGameData& saved = CGStorageData::Instance().gameData;
    saved.skill[SKILL_ESTATES] = 2;
    saved.skill[SKILL_LIFE] = 255;
    EXPECT_EQ(CSkillData::Instance().GetTotalSkill().init_gold.value, 20);
    EXPECT_EQ(CSkillData::Instance().GetTotalSkill().init_life.value, 0);
    saved.skill[SKILL_LIFE] = 3;  // past the last level
    saved.skill[SKILL_GATHER] = 1;
    saved.skill[SKILL_BOMB] = 1;  // spells never count
    const Item total = CSkillData::Instance().GetTotalSkill();
    EXPECT_EQ(total.init_life.value, 0);
    EXPECT_EQ(total.gatherenergy.value, 1);
    EXPECT_EQ(total.physical.value, 3);
    EXPECT_EQ(total.buy_gold, 200);
}

TEST_F(SkillTable, UpdatePushesTheTotalIntoTheLiveValues) {
    struct Counter : CGDataCallBack {
        int calls = 0;
        void OnItemUpdateChanged(int) override { ++calls; }
    } counter;
    // Joined before the change so that the one notice from Update is counted. Leave must follow
    // before the test returns, because the counter is a local object.
    CGData::Instance().Join(&counter);
    CGStorageData::Instance().gameData.skill[SKILL_ESTATES] = 1;
    CSkillData::Instance().Update();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(CGData::Instance().GetItem().init_gold.value, 10);
    CGData::Instance().Leave(&counter);
}

// The skill type passed in picks the wording, and the level supplies the numbers. A null level
// gives an empty text, which lets callers ask for a level that does not exist.
TEST_F(SkillTable, LevelTexts) {
    const CSkillData& skills = CSkillData::Instance();
    const CSkill& flame = skills.GetSkill(SKILL_FLAME);
    EXPECT_EQ(flame.GetDescribe(SKILL_FLAME, flame.GetLevel(1)), "10 damage over 2.5 second, Range:1.5\n");
    const CSkill& freeze = skills.GetSkill(SKILL_FREEZE);
    EXPECT_EQ(freeze.GetDescribe(SKILL_FREEZE, freeze.GetLevel(1)), "Time:2 second, Range:1\n");
    const CSkill& bomb = skills.GetSkill(SKILL_BOMB);
    EXPECT_EQ(bomb.GetDescribe(SKILL_BOMB, bomb.GetLevel(1)), "Damage:40, Range:1.5\n");
    const CSkill& estates = skills.GetSkill(SKILL_ESTATES);
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, estates.GetLevel(1)), "+10 init gold\n");
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, nullptr), "");
}

// Level 0 has no "Current" line and the last level has no "Next" line. The colour is an output:
// yellow goes with the note that a difficulty must be opened first, green with a level that has no
// such note.
TEST_F(SkillTable, ScreenTexts) {
    const CSkillData& skills = CSkillData::Instance();
    TextColour colour;
    const CSkill& estates = skills.GetSkill(SKILL_ESTATES);
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, 0, colour), "Next:    +10 init gold\n");
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, 1, colour), "Current: +10 init gold\nNext:    +20 init gold\n");
    EXPECT_EQ(colour, TextColours::Green);
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, 2, colour), "Current: +20 init gold\n");  // last level
    const CSkill& flame = skills.GetSkill(SKILL_FLAME);
    EXPECT_EQ(flame.GetDescribe(SKILL_FLAME, 1, colour),
              "Current: 10 damage over 2.5 second, Range:1.5\nNext:    18 damage over 3 second, Range:2\n"
              "(Available in Nightmare)");
    EXPECT_EQ(colour, TextColours::Yellow);
    // This overload takes no skill type and lists the level's values as plain bonuses, so range
    // reads as "+1.5 range".
    EXPECT_EQ(flame.GetDescribe(1, colour),
              "Current: +1.5 range\nNext:    +2 range\n(Available in Nightmare)");  // no burn chance: no burn line
    // A win at stage 7 on difficulty 0 opens nightmare, so both the note and the yellow go. The
    // level is set first because the result itself carries no difficulty.
    CGData::Instance().SetLevel(0);
    CGStorageData::Instance().battleResult.SetBattleResult(7, BattleResult{10, 0, 0, 0});
    EXPECT_EQ(flame.GetDescribe(SKILL_FLAME, 1, colour).find("Available"), std::string::npos);
    EXPECT_EQ(colour, TextColours::Green);
    const CSkill& terrain = skills.GetSkill(SKILL_TERRAIN);  // info replaces the level texts
    EXPECT_EQ(terrain.GetDescribe(SKILL_TERRAIN, 0, colour), "Raises\nthe ground\\tfor all");
}

}  // namespace
