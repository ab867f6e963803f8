/*
 * Turns ini text into waves and checks their groups, hit points and the entrances they mark as in
 * use. Classic mode takes the wave index from the CGData singleton, which a test must advance
 * itself; endless mode counts its own waves, draws templates at random and derives hit points from
 * a running money total. Endless results therefore depend on the order of calls, and scripted
 * draws make the choice repeatable.
 */
#include "BattleDataFixture.h"

namespace {

// Entrances are numbered from 1 in file order, and here each start row equals its entrance's
// number.
const char kGroundFlyGround[] =
    "entry{\n"
    "from=0|1,to=9|1\n"
    "from=0|2,to=9|2,fly=true\n"
    "from=0|3,to=9|3\n"
    "}\n";

std::vector<std::string> Names(const CWave& wave) {
    std::vector<std::string> names;
    for (const GroupInfo& g : wave.GetGroupInfos()) names.push_back(g.name);
    return names;
}

// With entry 0 the enemies are spread over the entrances in turn; a positive entry names one
// entrance by number.
GroupInfo Group(int count, int fly, int entry = 0) {
    GroupInfo g;
    g.count = count;
    g.info.fly = fly;
    g.entry = entry;
    return g;
}

}  // namespace

TEST_F(BattleDataTest, ClassicWavesInOrderThenNull) {
    auto data = Make("entry{\nfrom=0|0,to=1|1\nfrom=0|2,to=1|2\n}\n"
                     "wave1{\nname=a,count=2,entry=2\nname=b,count=1,entry=1\n}\n"
                     "wave2{\n}\n"
                     "wave3{\nname=c,count=3\n}\n");
    std::set<int> marks{7};
    auto first = Next(*data, marks);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Names(*first), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first->GetTotal(), 3);
    EXPECT_EQ(marks, (std::set<int>{1, 2}));
    CGData::Instance().SetWave(1);
    auto second = Next(*data, marks);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetGroupInfos().empty());
    EXPECT_TRUE(second->IsEnd());
    EXPECT_TRUE(marks.empty());
    CGData::Instance().SetWave(2);
    auto third = Next(*data, marks);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Names(*third), (std::vector<std::string>{"c"}));
    EXPECT_EQ(marks, (std::set<int>{1, 2}));
    CGData::Instance().SetWave(3);
    // The preset mark shows that the set is emptied even when index 3 lies past the last wave and
    // no wave comes back.
    marks = {5};
    EXPECT_EQ(Next(*data, marks), nullptr);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(data->GetWaves()[0][0].count, 2) << "templates stay unchanged";
}

TEST_F(BattleDataTest, EntranceMarks) {
    auto data = Make(kGroundFlyGround);
    // Five walkers go 1, 3, 1, 3, 1 and so mark {1, 3}; two flyers go 1, 2. Counts of zero or
    // below mark nothing, and a huge count still marks no more than the three entrances that
    // exist.
    const struct {
        GroupInfo group;
        std::set<int> marks;
    } cases[] = {
        {Group(5, 0), {1, 3}},        // ground groups skip the fly-only entrance
        {Group(2, 1), {1, 2}},        // flying groups take every entrance in turn
        {Group(1, 0), {1}},
        {Group(1, 2), {1}},
        {Group(0, 0), {}},
        {Group(-3, 0), {}},
        {Group(4, 0, 2), {2}},        // a fixed entrance is marked as it is
        {Group(2000000000, 1), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        std::set<int> marks;
        data->AddEntry(marks, c.group);
        EXPECT_EQ(marks, c.marks) << c.group.count << " fly " << c.group.info.fly;
    }
    std::set<int> marks{9};
    data->AddEntry(marks, Group(3, 0));
    EXPECT_EQ(marks, (std::set<int>{1, 3, 9})) << "marks are added to";
}

// Marks are set before any enemy asks for its entrance, so they must agree with what GetEntry
// hands out later.
TEST_F(BattleDataTest, EntranceMarksFollowTheEntrancesEnemiesTake) {
    auto data = Make("entry{\nfrom=0|1,to=9|1,fly=true\nfrom=0|2,to=9|2\nfrom=0|3,to=9|3,fly=true\n}\n");
    GroupInfo walking = Group(3, 0);
    std::set<int> marks;
    data->AddEntry(marks, walking);
    std::set<int> taken;
    for (int i = 0; i < walking.count; ++i) {
        Entry e = walking.GetEntry(false);
        taken.insert(e.fromY);
    }
    EXPECT_EQ(marks, (std::set<int>{2}));
    EXPECT_EQ(taken, (std::set<int>{2}));

    auto noEntrances = Make("");
    marks.clear();
    noEntrances->AddEntry(marks, Group(5, 0));
    EXPECT_TRUE(marks.empty());
}

// Hit points are money × difficult × scale × cost: 100 × 1.5 × 1 × 2 = 300. The wave then adds
// count × money, 10 × 5, to the total and the scale rises to 1.1, so the second wave gets 150 ×
// 1.5 × 1.1 × 2 = 495.
TEST_F(BattleDataTest, EndlessHitPointsGrowWithMoneyAndScale) {
    auto data = Make("init{\nmoney=100,difficult=1.5,incdifficult=0.1\n}\n"
                     "wave1{\nname=a,cost=2.0,count=10,money=5\n}\n",
                     Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    auto first = Next(*data, marks);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetGroupInfos().size(), 1u);
    EXPECT_EQ(first->GetGroupInfos()[0].info.hp, 300);
    EXPECT_EQ(data->GetMoneyTotal(), 150);
    EXPECT_EQ(data->GetEndlessWaveNo(), 1);
    EXPECT_FLOAT_EQ(data->GetEndlessScale(), 1.1f);
    auto second = Next(*data, marks);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGroupInfos()[0].info.hp, 495);
    EXPECT_EQ(data->GetMoneyTotal(), 200);
    EXPECT_EQ(data->GetWaves()[0][0].info.hp, 0) << "the template keeps its hit points";
}

// The total grows group by group, not once per wave: a is computed from 100, its 10 × 5 raises the
// total to 150, and b is computed from that.
TEST_F(BattleDataTest, EndlessGroupsSeeTheMoneyOfEarlierGroups) {
    auto data = Make("init{\nmoney=100\n}\n"
                     "wave1{\nname=a,cost=1,count=10,money=5\nname=b,cost=1,count=10,money=5\n}\n",
                     Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    auto wave = Next(*data, marks);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetGroupInfos()[0].info.hp, 100);
    EXPECT_EQ(wave->GetGroupInfos()[1].info.hp, 150);
    EXPECT_EQ(data->GetMoneyTotal(), 200);
}

TEST_F(BattleDataTest, EndlessHitPointsAndMoneyStayInRange) {
    auto data = Make("init{\nmoney=2000000000\n}\n"
                     "wave1{\nname=a,cost=100000000,count=2000000000,money=2000000000\nname=b,cost=0,count=1\n}\n",
                     Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    auto wave = Next(*data, marks);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetGroupInfos()[0].info.hp, INT_MAX);
    EXPECT_EQ(wave->GetGroupInfos()[1].info.hp, 1) << "cost 0 still gives one hit point";
    EXPECT_EQ(data->GetMoneyTotal(), INT_MAX);

    // A negative total gives a negative product, -50 × 3 = -150, which is raised to 1 hit point.
    auto negative = Make("init{\nmoney=-50\n}\nwave1{\nname=a,cost=3,count=1,money=-2000000000\n}\n",
                         Globaldef::BATTLEMODE_ENDLESS);
    auto low = Next(*negative, marks);
    EXPECT_EQ(low->GetGroupInfos()[0].info.hp, 1);
    low = Next(*negative, marks);
    EXPECT_EQ(low->GetGroupInfos()[0].info.hp, 1);
    EXPECT_GE(negative->GetMoneyTotal(), INT_MIN);
}

TEST_F(BattleDataTest, EndlessRedrawsUntilBeginAllows) {
    auto data = Make("wave1{\nname=late,begin=3\n}\nwave2{\nname=early\n}\n", Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    for (int n = 0; n < 3; ++n) {
        // Draws are taken modulo the two templates, so 0 and 2 both pick the one that must wait
        // until three waves have been made. The emptied script proves that each refusal costs one
        // draw.
        Script({0, 2, 1});  // template 0 is refused (twice), then template 1
        auto wave = Next(*data, marks);
        EXPECT_EQ(Names(*wave), (std::vector<std::string>{"early"})) << n;
        EXPECT_TRUE(ScriptedDraws().empty()) << n;
    }
    Script({0});
    EXPECT_EQ(Names(*Next(*data, marks)), (std::vector<std::string>{"late"}));
}

// A flying template is refused while the counter is below flyinterval; the counter starts at 1 and
// a flying wave sets it back to 1.
TEST_F(BattleDataTest, EndlessFlyIntervalSeparatesFlyingWaves) {
    auto data = Make("init{\nflyinterval=3\n}\nwave1{\nname=walk\n}\nwave2{\nname=fly,fly=true\n}\n",
                     Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    const struct {
        std::initializer_list<long> draws;
        const char* name;
        int sinceFly;
    } steps[] = {
        {{1, 0}, "walk", 2},  // since fly 1: the flying template is refused
        {{1, 0}, "walk", 3},  // since fly 2: still refused
        {{1}, "fly", 1},      // since fly 3: accepted, back to 1
        {{1, 0}, "walk", 2},
    };
    for (const auto& s : steps) {
        Script(s.draws);
        auto wave = Next(*data, marks);
        EXPECT_EQ(Names(*wave), (std::vector<std::string>{s.name}));
        EXPECT_EQ(data->GetWavesSinceFly(), s.sinceFly);
        EXPECT_TRUE(ScriptedDraws().empty());
    }
}

// The counter of 1 is below the interval of 2, so both flying templates are refused and redrawing
// could not end. The fallback leaves out the empty wave2: 3 modulo 2 is 1, the second candidate,
// f2.
TEST_F(BattleDataTest, EndlessTakesATemplateWhenNoneIsAcceptable) {
    auto data = Make("init{\nflyinterval=2\n}\n"
                     "wave1{\nname=f1,fly=true\n}\nwave2{\n}\nwave3{\nname=f2,fly=direct\n}\n",
                     Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    Script({3});  // one draw modulo the two templates with groups
    auto wave = Next(*data, marks);
    EXPECT_EQ(Names(*wave), (std::vector<std::string>{"f2"}));
    EXPECT_EQ(data->GetWavesSinceFly(), 1);
    EXPECT_TRUE(ScriptedDraws().empty());
}

// No wave is made, so the wave number stays 0.
TEST_F(BattleDataTest, EndlessWithoutGroupsGivesNull) {
    auto data = Make("wave1{\n}\nwave2{\n}\n", Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks{1};
    EXPECT_EQ(Next(*data, marks), nullptr);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(data->GetEndlessWaveNo(), 0);
}

TEST_F(BattleDataTest, EndlessMarks) {
    auto data = Make(std::string(kGroundFlyGround) + "wave1{\nname=a,count=5\nname=b,count=1,entry=2\n}\n",
                     Globaldef::BATTLEMODE_ENDLESS);
    // The 9 disappears because creating a wave empties the set first; then a adds 1 and 3, and b
    // its fixed 2.
    std::set<int> marks{9};
    auto wave = Next(*data, marks);
    EXPECT_EQ(marks, (std::set<int>{1, 2, 3}));
}

// DeleteWave takes the pointer by reference and nulls it, so a second call on the same variable
// does nothing.
TEST_F(BattleDataTest, DeleteWaveClearsThePointer) {
    auto data = Make("wave1{\nname=a,count=1\n}\n");
    std::set<int> marks;
    CWave* wave = data->CreateWave(nullptr, nullptr, marks);
    ASSERT_NE(wave, nullptr);
    data->DeleteWave(wave);
    EXPECT_EQ(wave, nullptr);
    data->DeleteWave(wave);
    EXPECT_EQ(wave, nullptr);
}
