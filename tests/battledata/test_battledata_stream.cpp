/*
 * Writes battle data to a stream as ten raw 4-byte words and reads it back into data built from
 * another table. The words carry the running numbers and the mode; waves, shop items and rewards
 * stay those of the target's own table. The other tests cut the stream short and check which
 * fields change and how the stream reports it.
 */
#include "BattleDataFixture.h"

#include <cstring>
#include <sstream>

namespace {

const char kFile[] =
    "init{\nmoney=120,life=15,difficult=1.5,flyinterval=4,incdifficult=0.2\n}\n"
    "reward1{\ngold=3,jewel=4\nitem=9,item_prob=100\n}\n"
    "shopitems1{\nitem=5\n}\n"
    "wave1{\nname=a,cost=1,count=2,money=10\n}\n";

}  // namespace

TEST_F(BattleDataTest, StreamFormRoundTrip) {
    auto source = Make(kFile, Globaldef::BATTLEMODE_ENDLESS);
    std::set<int> marks;
    // One endless wave is made before writing, so running values differ from initial ones: money
    // 120 + 2 * 10 = 140, scale 1.2, two waves since a flying one.
    Next(*source, marks);
    std::stringstream stream;
    stream << *source;
    const std::string bytes = stream.str();
    ASSERT_EQ(bytes.size(), 40u);
    int words[10];
    std::memcpy(words, bytes.data(), 40);
    EXPECT_EQ(words[0], 15);
    EXPECT_EQ(words[1], 120);
    EXPECT_EQ(words[2], 140);
    EXPECT_EQ(words[9], 1);
    float difficult = 0;
    std::memcpy(&difficult, bytes.data() + 16, 4);
    EXPECT_FLOAT_EQ(difficult, 1.5f);

    auto target = Make("init{\nmoney=1\n}\nwave1{\nname=x\n}\nwave2{\n}\nshopitems1{\nitem=77\n}\n");
    stream >> *target;
    EXPECT_FALSE(stream.fail());
    EXPECT_EQ(target->GetInitLife(), 15);
    EXPECT_EQ(target->GetInitMoney(), 120);
    EXPECT_EQ(target->GetMoneyTotal(), 140);
    EXPECT_EQ(target->GetDifficulty(), 0);
    EXPECT_FLOAT_EQ(target->GetDifficult(), 1.5f);
    EXPECT_EQ(target->GetFlyInterval(), 4);
    EXPECT_EQ(target->GetWavesSinceFly(), 2);
    EXPECT_FLOAT_EQ(target->GetIncDifficult(), 0.2f);
    EXPECT_FLOAT_EQ(target->GetEndlessScale(), 1.2f);
    EXPECT_EQ(target->GetMode(), Globaldef::BATTLEMODE_ENDLESS);
    // The source has counted one endless wave, but that number is not in the stream.
    EXPECT_EQ(target->GetEndlessWaveNo(), 0);
    EXPECT_EQ(target->GetWaves().size(), 2u);
    EXPECT_EQ(target->GetShopItems(), (std::vector<uint16_t>{77}));
    EXPECT_EQ(target->GetReward(1).gold, 0);
}

TEST_F(BattleDataTest, ShortStreamFillsWhatArrivesAndTurnsBad) {
    auto source = Make(kFile);
    std::stringstream full;
    full << *source;
    // Twelve bytes are three whole words: life, initial money and money total. Fields after them
    // keep the values of the target's table.
    std::istringstream twelve(full.str().substr(0, 12));
    auto target = Make("init{\nflyinterval=9,difficult=3\n}\n", Globaldef::BATTLEMODE_ENDLESS);
    twelve >> *target;
    // A short standard read sets eof and fail; bad comes from the battle data's operator.
    EXPECT_TRUE(twelve.bad());
    EXPECT_TRUE(twelve.eof());
    EXPECT_TRUE(twelve.fail());
    EXPECT_EQ(target->GetInitLife(), 15);
    EXPECT_EQ(target->GetInitMoney(), 120);
    EXPECT_EQ(target->GetMoneyTotal(), 120);
    EXPECT_EQ(target->GetFlyInterval(), 9);
    EXPECT_FLOAT_EQ(target->GetDifficult(), 3.0f);
    EXPECT_EQ(target->GetMode(), Globaldef::BATTLEMODE_ENDLESS);

    std::istringstream empty;
    auto untouched = Make("init{\nlife=4\n}\n");
    empty >> *untouched;
    EXPECT_TRUE(empty.bad());
    EXPECT_EQ(untouched->GetInitLife(), 4);
}

TEST_F(BattleDataTest, ShortReadThrowsWhenTheStreamAsksForIt) {
    auto target = Make("");
    std::istringstream empty;
    empty.exceptions(std::ios::badbit);
    EXPECT_THROW(empty >> *target, std::ios::failure);
}

// Difficulty gets two of its four bytes, 07 01, which is 0x0107 in little-endian order. The upper
// bytes keep their old value, hence the check for 0 first.
TEST_F(BattleDataTest, ShortWordKeepsTheBytesThatArrived) {
    auto source = Make(kFile);
    std::stringstream full;
    full << *source;
    std::string bytes = full.str().substr(0, 12);
    bytes += std::string("\x07\x01", 2);
    std::istringstream fourteen(bytes);
    auto target = Make("init{\nflyinterval=9\n}\n");
    ASSERT_EQ(target->GetDifficulty(), 0);
    fourteen >> *target;
    EXPECT_TRUE(fourteen.bad());
    EXPECT_EQ(target->GetMoneyTotal(), 120);
    EXPECT_EQ(target->GetDifficulty(), 0x0107);
    EXPECT_EQ(target->GetFlyInterval(), 9);
}
