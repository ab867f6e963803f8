/*
 * Checks how events are read from a table, when their conditions hold and what they change in the
 * open save slot. The Events fixture loads the event table on top of the item and skill tables,
 * points the slot at a temporary file and counts skill update notices. Check then runs the whole
 * path: conditions are tested against saved skills and battle results, results are written into
 * gameData, and the slot is saved if something changed. The plain tests below feed single records
 * straight to the condition and result parsers.
 */
#include <filesystem>

#include "rules/CEventData.h"
#include "rules/LevelCondition.h"
#include "rules/MapCondition.h"
#include "rules/RulesFixture.h"
#include "rules/SkillCondition.h"
#include "support/TempDir.h"

namespace {

using namespace Globaldef;

class Events : public RulesTest {
protected:
    // The base set-up has to run first: it replaces the whole CGStorageData object, which would
    // drop the file name set here, and it fills the skill table that later carries the events'
    // condition texts.
    void SetUp() override {
        RulesTest::SetUp();
        CIni table = FixtureTable("event.txt");
        events.Load(table);
        CGStorageData::Instance().SetFullFileName(dir.File("Save1.dat").c_str());
        CGData::Instance().Join(&updates);
    }
    // The counter leaves before the fixture is destroyed, as CGData would otherwise keep a pointer
    // to a dead object. The base class then swaps out the storage while the temporary directory
    // still exists.
    void TearDown() override {
        CGData::Instance().Leave(&updates);
        RulesTest::TearDown();
    }
    struct UpdateCounter : CGDataCallBack {
        int calls = 0;
        void OnItemUpdateChanged(int) override { ++calls; }
    } updates;
    // SetBattleResult is given no difficulty, so the level is set first.
    static void Win(int battle, int difficulty) {
        CGData::Instance().SetLevel(difficulty);
        CGStorageData::Instance().battleResult.SetBattleResult(battle, BattleResult{100, 0, 0, 0});
    }
    TempDir dir;
    CEventData events;
};

// Position and event number part ways after skipped entries: index 3 holds event 6. Loading also
// leaves the joined condition text in CSkillData, one condition a line, and an empty text where an
// event has no conditions.
TEST_F(Events, OnlyValidEventsBeforeTheFirstGapLoad) {
    ASSERT_EQ(events.GetEvents().size(), 4u);  // 1, 2, 3 and 6
    const Event& first = events.GetEvents()[0];
    EXPECT_EQ(first.GetFileName(), "ev_tank");
    EXPECT_EQ(first.GetInfo(), "Tanks\nready");
    EXPECT_EQ(first.GetConditions().GetDescribe(), "complete stage 3 in nightmare mode\nFlame level 2");
    EXPECT_EQ(first.GetResult().GetSoliderType(), SOLIDER_TANK);
    EXPECT_EQ(events.GetEvents()[1].GetConditions().GetCount(), 0u);
    EXPECT_EQ(events.GetEvents()[3].GetFileName(), "ev_energy");
    EXPECT_EQ(CSkillData::Instance().GetSkill(SKILL_FREEZE).GetCondition(),
              "complete stage 3 in nightmare mode\nFlame level 2");
    EXPECT_EQ(CSkillData::Instance().GetSkill(SKILL_BOMB).GetCondition(), "");
    EXPECT_EQ(CSkillData::Instance().GetSkill(SKILL_ENERGY).GetCondition(), "Flame level 0");
}

TEST_F(Events, ACheckAppliesWhatHoldsOnceAndWritesOnlyOnChange) {
    CGameData& saved = CGStorageData::Instance().gameData;
    events.Check();
    EXPECT_EQ(saved.skill[SKILL_BOMB], 255);   // no conditions: holds at once, no level
    EXPECT_EQ(saved.skill[SKILL_ENERGY], 2);   // flame still locked counts for "flame_skill" without a level
    EXPECT_EQ(saved.skill[SKILL_FREEZE], 0);
    // Energy got level 2, while bomb got 255, which means unlocked without a level.
    EXPECT_EQ(updates.calls, 1);  // only the event that gives a level updates the skills
    EXPECT_FALSE(CGStorageData::Instance().IsDirty());
    ASSERT_TRUE(std::filesystem::exists(dir.File("Save1.dat")));

    // With the file gone, a needless write would show up as a new one.
    std::filesystem::remove(dir.File("Save1.dat"));
    events.Check();  // nothing changes: nothing written
    EXPECT_FALSE(std::filesystem::exists(dir.File("Save1.dat")));
    EXPECT_EQ(updates.calls, 1);

    // A win at stage 3 on difficulty 1 together with flame level 2 meets the first event's
    // conditions. Tank and bomb are put back to 0 so that Check has something to grant again.
    Win(3, 1);
    saved.skill[SKILL_FLAME] = 2;
    saved.solider[SOLIDER_TANK] = 0;
    saved.skill[SKILL_BOMB] = 0;
    events.Check();
    EXPECT_EQ(saved.solider[SOLIDER_TANK], 1);
    EXPECT_EQ(saved.skill[SKILL_FREEZE], 1);
    EXPECT_EQ(saved.skill[SKILL_BOMB], 255);
    EXPECT_EQ(updates.calls, 2);
    EXPECT_TRUE(std::filesystem::exists(dir.File("Save1.dat")));
}

// The conditions of both events hold here, just as in the test above, but a result is applied to a
// skill that is still 0. Energy is not lowered from 255 to 2, and bomb keeps its level 3 instead
// of becoming 255.
TEST_F(Events, AnUnlockedSkillIsLeftAlone) {
    CGameData& saved = CGStorageData::Instance().gameData;
    saved.skill[SKILL_ENERGY] = 255;
    saved.skill[SKILL_BOMB] = 3;
    events.Check();
    EXPECT_EQ(saved.skill[SKILL_ENERGY], 255);
    EXPECT_EQ(saved.skill[SKILL_BOMB], 3);
}

// The difficulty counts from 1 in the table and from 0 in memory, so "3|3" is stored as 2 and
// "3|4" falls out of range. A missing one ends as -1. The empty part in "|2" is dropped, which
// makes 2 the battle. The fields keep what was parsed even when Load returns false.
TEST(Conditions, MapConditionValues) {
    struct Case {
        const char* value;
        bool valid;
        int battle, difficulty;
    };
    const Case cases[] = {
        {"3", false, 3, -1}, {"0|1", false, 0, 0}, {"40|1", true, 40, 0}, {"3|4", false, 3, 3},
        {"3|3", true, 3, 2}, {"|2", false, 2, -1},
    };
    for (const Case& c : cases) {
        const CRecord record(std::string("map1=") + c.value);
        MapCondition condition;
        EXPECT_EQ(condition.Load(&record, 1), c.valid) << c.value;
        EXPECT_EQ(condition.battle, c.battle) << c.value;
        EXPECT_EQ(condition.difficulty, c.difficulty) << c.value;
    }
    const CRecord record("map1=1|1");
    MapCondition missing;
    EXPECT_FALSE(missing.Load(&record, 2));
}

// A condition can load and still be impossible to meet, as with battle 40. Difficulties without a
// name of their own are described as normal mode.
TEST_F(Events, ConditionTestsAndTexts) {
    MapCondition far;
    far.battle = 40;
    EXPECT_FALSE(far.IsMeet());
    MapCondition hell;
    hell.battle = 2;
    hell.difficulty = 2;
    EXPECT_EQ(hell.GetDescribe(), "complete stage 2 in hell mode");
    hell.difficulty = 7;
    EXPECT_EQ(hell.GetDescribe(), "complete stage 2 in normal mode");

    SkillCondition flame;
    // Names are matched with their case, so the second entry is unknown.
    const CRecord record("skill1=flame_skill|2,skill2=Flame_skill|1");
    ASSERT_TRUE(flame.Load(&record, 1));
    SkillCondition unknown;
    EXPECT_FALSE(unknown.Load(&record, 2));
    CGameData& saved = CGStorageData::Instance().gameData;
    // 255 is numerically above 2 but stands for no level, so it must not satisfy a level
    // condition.
    for (int state : {0, 1, 2, 3, 255}) {
        saved.skill[SKILL_FLAME] = static_cast<uint8_t>(state);
        EXPECT_EQ(flame.IsMeet(), state >= 2 && state != 255) << state;
    }
    EXPECT_EQ(flame.GetDescribe(), "Flame level 2");
    EXPECT_EQ(SkillCondition().GetDescribe(), "");
    EXPECT_FALSE(SkillCondition().IsMeet());

    LevelCondition level;
    const CRecord levels("level1=1,level2=");
    ASSERT_TRUE(level.Load(&levels, 1));
    EXPECT_FALSE(LevelCondition().Load(&levels, 2));
    EXPECT_EQ(level.GetDescribe(), "nightmare mode");
    EXPECT_FALSE(level.IsMeet());
    // Difficulty 1 opens with a win at stage 7 on the difficulty below it.
    Win(7, 0);
    EXPECT_TRUE(level.IsMeet());
}

// This is why an event without conditions takes effect at the first Check. A null condition is
// dropped, not counted.
TEST(Conditions, EmptyManagerHoldsAndJoinsNothing) {
    ConditionMgr none;
    EXPECT_TRUE(none.IsMeet());
    EXPECT_EQ(none.GetDescribe(), "");
    none.AddCondition(nullptr);
    EXPECT_EQ(none.GetCount(), 0u);
}

// One valid part is enough for Load to succeed, and one record may name both a tower and a skill.
// Level 255 means none was given; an explicit 0 is read the same way.
TEST(EventResults, ExactNamesAndLevels) {
    struct Case {
        const char* line;
        bool valid;
        int solider, skill, level;
    };
    const Case cases[] = {
        {"enable_tower=ml", true, SOLIDER_ML, SKILL_NONE, 255},
        {"enable_tower=Gun", false, SOLIDER_NONE, SKILL_NONE, 255},
        {"enable_tower=towers", false, SOLIDER_NONE, SKILL_NONE, 255},
        {"enable_skill=bomb_skill", true, SOLIDER_NONE, SKILL_BOMB, 255},
        {"enable_skill=bomb_skill|1", true, SOLIDER_NONE, SKILL_BOMB, 1},
        {"enable_skill=bomb_skill|0,enable_tower=gun", true, SOLIDER_GUN, SKILL_BOMB, 255},
        {"other=1", false, SOLIDER_NONE, SKILL_NONE, 255},
    };
    for (const Case& c : cases) {
        const CRecord record(c.line);
        EventResult result;
        EXPECT_EQ(result.Load(&record), c.valid) << c.line;
        EXPECT_EQ(result.GetSoliderType(), c.solider) << c.line;
        EXPECT_EQ(result.GetSkillType(), c.skill) << c.line;
        EXPECT_EQ(result.GetLevel(), c.level) << c.line;
    }
    EXPECT_FALSE(EventResult().Load(nullptr));
}

}  // namespace
