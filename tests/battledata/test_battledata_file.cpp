/*
 * Builds CBattleData from small table texts and checks both what it keeps and what it publishes to
 * the shared CGData. The constructor does the parsing and sends the observer notices, so bonuses,
 * level and stale values are planted before Make, and the log joins last to hold the constructor's
 * notices alone. Later calls hand out rewards, shop items and waves from the parsed table. Much of
 * the input is deliberately out of range, missing or repeated, to pin down what is clamped,
 * skipped or replaced by a default.
 */
#include "BattleDataFixture.h"

namespace {

// Three entrances, each cell written x|y; only the second one flies. The number of lines matters
// to GroupFields, where a group's entry is limited by it.
const char kEntries[] =
    "entry{\n"
    "from=0|3,to=11|3\n"
    "from=5|7,to=5|0,fly=true\n"
    "from=0|5,to=11|5\n"
    "}\n";

}  // namespace

TEST_F(BattleDataTest, ConstructorPublishesInOrderWithSkillBonuses) {
    Item bonus;
    bonus.init_gold = Unit(50, 0);
    bonus.init_life = Unit(0, -200);
    CGData::Instance().SetItem(bonus);
    // Leftovers of an earlier battle: wave 4, 9 jewels and 7 entrances must all be replaced by the
    // constructor.
    CGData::Instance().SetWave(4);
    CGData::Instance().AddJewel(9);
    CGData::Instance().GetEntries().resize(7);
    CGData::Instance().Join(&log);
    // Waves are read up to the first missing number: wave2 counts although it is empty, while
    // wave4 is never reached behind the absent wave3, so the total is 2.
    auto data = Make(std::string("init{\nmoney=300,life=20,difficult=0.00000005,flyinterval=2.9,incdifficult=0.25\n}\n") +
                     kEntries + "wave1{\nname=a\n}\nwave2{\n}\nwave4{\nname=c\n}\n");
    // Money is 300 from the table plus the bonus of 50. The life bonus outweighs the 20 lives, and
    // the result is published as 0, not as a negative number.
    EXPECT_EQ(log.notices, (std::vector<std::string>{"money:350", "life:0", "jewel:0", "totalwave:2", "wave:0"}));
    // The getters keep the table's own 300 and 20; the bonuses go into the live values only.
    EXPECT_EQ(data->GetInitMoney(), 300);
    EXPECT_EQ(data->GetMoneyTotal(), 300);
    EXPECT_EQ(data->GetInitLife(), 20);
    EXPECT_EQ(CGData::Instance().GetMoney(), 350);
    EXPECT_EQ(CGData::Instance().GetLife(), 0);
    // A difficulty as tiny as 0.00000005 counts as zero and reads as 1, and the fly interval of
    // 2.9 loses its fraction.
    EXPECT_FLOAT_EQ(data->GetDifficult(), 1.0f);
    EXPECT_EQ(data->GetFlyInterval(), 2);
    EXPECT_FLOAT_EQ(data->GetIncDifficult(), 0.25f);
    EXPECT_EQ(data->GetWavesSinceFly(), 1);
    EXPECT_FLOAT_EQ(data->GetEndlessScale(), 1.0f);
    EXPECT_EQ(data->GetEndlessWaveNo(), 0);
    ASSERT_EQ(data->GetWaves().size(), 2u);
    EXPECT_EQ(data->GetWaves()[0].size(), 1u);
    EXPECT_TRUE(data->GetWaves()[1].empty());
    const std::vector<Entry>& entries = CGData::Instance().GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].fromY, 3);
    EXPECT_EQ(entries[0].toX, 11);
    EXPECT_TRUE(entries[1].fly);
    EXPECT_FALSE(entries[2].fly);
}

TEST_F(BattleDataTest, MissingFileOrSectionsReadAsEmpty) {
    Item bonus;
    bonus.init_gold = Unit(40, 0);
    CGData::Instance().SetItem(bonus);
    CGData::Instance().GetEntries().resize(2);
    CGData::Instance().Join(&log);
    CBattleData data("/nonexistent/dir/stage.txt", Globaldef::BATTLEMODE_ENDLESS);
    // The bonus applies even without a table, 0 + 40, and the five notices still come in the same
    // order.
    EXPECT_EQ(log.notices, (std::vector<std::string>{"money:40", "life:0", "jewel:0", "totalwave:0", "wave:0"}));
    EXPECT_EQ(data.GetInitLife(), 0);
    EXPECT_FLOAT_EQ(data.GetDifficult(), 1.0f);
    EXPECT_EQ(data.GetFlyInterval(), 0);
    EXPECT_TRUE(CGData::Instance().GetEntries().empty());
    EXPECT_TRUE(data.GetWaves().empty());
    EXPECT_TRUE(data.GetShopItems().empty());
    EXPECT_EQ(data.GetMode(), Globaldef::BATTLEMODE_ENDLESS);
    Reward reward = data.GetReward(5);
    EXPECT_EQ(reward.gold, 0);
    EXPECT_TRUE(reward.drops.empty());
    // The marks passed in are cleared even when there is no wave to give.
    std::set<int> marks{4};
    EXPECT_EQ(Next(data, marks), nullptr);
    EXPECT_TRUE(marks.empty());
}

TEST_F(BattleDataTest, EntranceCellsAreKeptOnTheLargestMap) {
    auto data = Make("entry {\nfrom=2147483647|-2147483648,to=-1|4096\nfrom=3|4095,to=17|0\n}\n"
                     "wave1 {\nname=grunt,count=1\n}\n");
    const std::vector<Entry>& entries = CGData::Instance().GetEntries();
    ASSERT_EQ(entries.size(), 2u);
    // Each coordinate is limited to 0..4095 on its own: 2147483647 and 4096 become 4095,
    // -2147483648 and -1 become 0. The second entrance lies on the limits and is unchanged.
    EXPECT_EQ((std::vector<int>{entries[0].fromX, entries[0].fromY, entries[0].toX, entries[0].toY}),
              (std::vector<int>{4095, 0, 0, 4095}));
    EXPECT_EQ((std::vector<int>{entries[1].fromX, entries[1].fromY, entries[1].toX, entries[1].toY}),
              (std::vector<int>{3, 4095, 17, 0}));
    // A template needs at least one group in some wave. These checks come after the entrance
    // checks because each further Make rewrites the shared list that entries refers to.
    EXPECT_TRUE(data->HasTemplate());
    EXPECT_FALSE(Make("wave1 {\n}\nwave2 {\n}\n")->HasTemplate()) << "waves without a group";
    EXPECT_FALSE(Make("init {\nlife=20\n}\n")->HasTemplate()) << "no wave";
}

TEST_F(BattleDataTest, NegativeDifficultReadsOne) {
    auto data = Make("init{\ndifficult=-1\n}\n");
    EXPECT_FLOAT_EQ(data->GetDifficult(), 1.0f);
    EXPECT_FLOAT_EQ(Make("init{\ndifficult=2.5\n}\n")->GetDifficult(), 2.5f);
}

TEST_F(BattleDataTest, RewardAndShopOfTheDifficulty) {
    const std::string text =
        "reward1{\ngold=1,jewel=2\n}\n"
        "shopitems1{\nitem=100\n}\n"
        "reward3{\n"
        "gold=500,jewel=12\n"
        "item=7,item_prob=3000\n"
        "item=70000,item_prob=10\n"
        "item=65536,item_prob=10\n"
        "item=5,item_prob=0\n"
        "item=0,item_prob=50\n"
        "item=65535,item_prob=1\n"
        "}\n"
        "shopitems3{\nitem=11\nitem=0\nitem=-4\nitem=70000\nitem=13\nitem=11\n}\n";
    // Levels count from 0 and sections from 1, so level 2 reads reward3 and shopitems3; the
    // sections numbered 1 are decoys.
    CGData::Instance().SetLevel(2);
    auto data = Make(text);
    EXPECT_EQ(data->GetDifficulty(), 2);
    Reward reward = data->GetReward(1);
    EXPECT_EQ(reward.gold, 500);
    EXPECT_EQ(reward.jewel, 12);
    // The reward only lists its possible drops; no item has been chosen yet.
    EXPECT_EQ(reward.item, 0);
    // Two of six lines survive. 70000 and 65536 do not fit a 16-bit id (they would wrap to 4464
    // and 0), id 0 is no item, and a probability of 0 can't hit. 65535 is the largest id kept.
    ASSERT_EQ(reward.drops.size(), 2u);
    EXPECT_EQ(reward.drops[0].item, 7);
    EXPECT_EQ(reward.drops[0].prob, 3000);
    EXPECT_EQ(reward.drops[1].item, 65535);
    // Invalid ids are left out, but the order and the repeated 11 stay; duplicates are dealt with
    // by AddItemsToShop.
    EXPECT_EQ(data->GetShopItems(), (std::vector<uint16_t>{11, 13, 11}));
    // The argument is the number of lives left: with none, nothing is paid.
    for (int lives : {0, -3}) {
        Reward none = data->GetReward(lives);
        EXPECT_EQ(none.gold, 0);
        EXPECT_EQ(none.jewel, 0);
        EXPECT_TRUE(none.drops.empty());
    }
}

TEST_F(BattleDataTest, EmptyRewardSectionLeavesRewardZero) {
    auto data = Make("reward1{\n}\n");
    EXPECT_EQ(data->GetReward(3).gold, 0);
    EXPECT_TRUE(data->GetReward(3).drops.empty());
}

TEST_F(BattleDataTest, GroupFields) {
    const std::string text = std::string(kEntries) +
                             "wave1{\n"
                             "name=orc,interval=1.5,count=4,entry=2,speed=0.75,hp=120,physical=10,fire=20,water=30,"
                             "light=40,earth=50,heal=7,money=9,jewel=2|500,fly=true,cost=1.25,begin=3,"
                             "item1=4|100,item2=70000|5,item3=9|200,item5=11|1\n"
                             "name=a,fly=direct,entry=9,jewel=|300,item1=0|100,item2=4|100\n"
                             "name=b,fly=TRUE,entry=-1\n"
                             "name=c,fly=1\n"
                             "}\n";
    auto data = Make(text);
    ASSERT_EQ(data->GetWaves().size(), 1u);
    const std::vector<GroupInfo>& wave = data->GetWaves()[0];
    ASSERT_EQ(wave.size(), 4u);
    const GroupInfo& g = wave[0];
    EXPECT_EQ(g.name, "orc");
    EXPECT_FLOAT_EQ(g.interval, 1.5f);
    EXPECT_EQ(g.count, 4);
    EXPECT_EQ(g.entry, 2);
    EXPECT_FLOAT_EQ(g.info.speed, 0.75f);
    EXPECT_EQ(g.info.hp, 120);
    EXPECT_EQ(g.info.physical, 10);
    EXPECT_EQ(g.info.fire, 20);
    EXPECT_EQ(g.info.water, 30);
    EXPECT_EQ(g.info.light, 40);
    EXPECT_EQ(g.info.earth, 50);
    EXPECT_EQ(g.info.heal, 7);
    EXPECT_EQ(g.info.money, 9);
    EXPECT_EQ(g.info.jewel.value, 2);
    EXPECT_EQ(g.info.jewel.prob, 500);
    EXPECT_EQ(g.info.fly, 1);
    EXPECT_FLOAT_EQ(g.cost, 1.25f);
    EXPECT_EQ(g.begin, 3);
    EXPECT_EQ(g.firstSlot, 0);
    EXPECT_EQ(g.entryCursor, 0);
    // 70000 is skipped and item3 behind it still read, but item5 is not kept, item4 being absent.
    // In group a an id of 0 ends the list, so its valid item2 is lost too.
    ASSERT_EQ(g.info.items.size(), 2u);
    EXPECT_EQ(g.info.items[0].value, 4);
    EXPECT_EQ(g.info.items[1].value, 9);
    EXPECT_EQ(g.info.items[1].prob, 200);
    // Only the exact lower-case words count: "true" gives 1, "direct" gives 2, while "TRUE" and
    // "1" give 0.
    EXPECT_EQ(wave[1].info.fly, 2);
    // With three entrances, entry=9 is brought down to 3; the -1 of group b is raised to 0.
    EXPECT_EQ(wave[1].entry, 3);
    // An empty part before the bar is passed over, so 300 becomes the value and the probability is
    // left at 0.
    EXPECT_EQ(wave[1].info.jewel.value, 300);
    EXPECT_EQ(wave[1].info.jewel.prob, 0);
    EXPECT_TRUE(wave[1].info.items.empty());
    EXPECT_EQ(wave[2].info.fly, 0);
    EXPECT_EQ(wave[2].entry, 0);
    EXPECT_EQ(wave[3].info.fly, 0);
}

TEST_F(BattleDataTest, CombString) {
    EXPECT_EQ(CBattleData::CombString("reward", 3), "reward3");
    EXPECT_EQ(CBattleData::CombString("wave", -1), "wave-1");
    EXPECT_EQ(CBattleData::CombString(nullptr, 0), "0");
}

TEST_F(BattleDataTest, AddItemsToShopSkipsListedIdsAndStopsWhenFull) {
    CShopItems& shop = CGStorageData::Instance().shopItems;
    shop.AddItem(13);
    auto data = Make("shopitems1{\nitem=11\nitem=13\nitem=11\nitem=20\n}\n");
    data->AddItemsToShop();
    // 13 was in the shop already and the second 11 finds the first, so only 11 and 20 are
    // appended.
    EXPECT_EQ(shop.ToItems(), (std::vector<uint16_t>{13, 11, 20}));

    CGStorageData::Instance().Reset();
    // Ids from 1000 up can't collide with the table's, and one slot is left free: 11 takes it and
    // 20 finds no room.
    for (int id = 1000; id < 1000 + CShopItems::kSlots - 1; ++id) shop.AddItem(static_cast<uint16_t>(id));
    data->AddItemsToShop();
    EXPECT_EQ(shop.GetTotalCount(), CShopItems::kSlots);
    EXPECT_EQ(shop[CShopItems::kSlots - 1], 11);
}

TEST_F(BattleDataTest, DropRollPerTenOrTwentyThousand) {
    Reward::DropItem drop{7, 6000};
    // Each Hit consumes one draw, so the order of the calls must match this list. A hit needs the
    // remainder to be below the probability: 6000 is 60% of 10000 but 30% of 20000.
    Script({15000, 15000, 5999, 26000});
    EXPECT_TRUE(drop.Hit(true));    // 15000 mod 10000 = 5000
    EXPECT_FALSE(drop.Hit(false));  // 15000 mod 20000 = 15000
    EXPECT_TRUE(drop.Hit(false));
    EXPECT_FALSE(drop.Hit(true));   // 26000 mod 10000 = 6000
    Reward::DropItem never{7, 0};
    // The lowest possible draw still misses, since 0 is not below 0.
    Script({0});
    EXPECT_FALSE(never.Hit(true));
}

// Numbers the game adds and multiplies are kept to its own bounds where the table is read: the
// purse's 0..65535 for money, 0..65535 lives, a reward of 0..65535 gold and jewels, defences within
// ±65535; ordinary values stay as written.
TEST_F(BattleDataTest, TableNumbersAreKeptToTheGamesBounds) {
    const struct {
        const char* value;
        int money, life, reward, defence;
    } cases[] = {{"300", 300, 300, 300, 300},
                 {"2147483647", 65535, 65535, 65535, 65535},
                 {"-100", 0, 0, 0, -100},
                 {"-2147483648", 0, 0, 0, -65535}};
    for (const auto& c : cases) {
        const std::string v = c.value;
        auto data = Make("init{\nmoney=" + v + ",life=" + v + "\n}\nreward1{\ngold=" + v + ",jewel=" + v +
                         "\n}\nwave1{\nname=a,count=1,money=" + v + ",physical=" + v + ",fire=" + v + ",water=" + v +
                         ",light=" + v + ",earth=" + v + "\n}\n");
        EXPECT_EQ(data->GetInitMoney(), c.money) << v;
        EXPECT_EQ(CGData::Instance().GetMoney(), c.money) << v;
        EXPECT_EQ(data->GetInitLife(), c.life) << v;
        EXPECT_EQ(CGData::Instance().GetLife(), c.life) << v;
        // The 1 is a count of lives; reward1 is chosen by the level, which is 0 here.
        EXPECT_EQ(data->GetReward(1).gold, c.reward) << v;
        EXPECT_EQ(data->GetReward(1).jewel, c.reward) << v;
        const Globaldef::EnemyInfo& info = data->GetWaves()[0][0].info;
        EXPECT_EQ(info.money, c.money) << v;
        for (int defence : {info.physical, info.fire, info.water, info.light, info.earth})
            EXPECT_EQ(defence, std::min(c.defence, 100)) << v;  // the level's scaling caps defences at 100
    }
}
