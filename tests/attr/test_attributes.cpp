/*
 * Pins down the arithmetic and the wording of the attribute types. The first tests apply a Unit to
 * a base number and combine attributes with + and +=, where the rule differs by field: some add,
 * some take the larger, some stay with the left operand. The Describe tests then compare whole
 * texts, along with the count that BaseAttr reports or the colour that Item picks. No state is
 * shared; each test builds its own objects.
 */
#include <gtest/gtest.h>

#include "attr/Item.h"

namespace {

TEST(Unit, GetResultTruncatesEachStep) {
    struct Case {
        int base;
        Unit unit;
        int result;
    };
    // Truncation is toward zero: 20 + 10 is 30 and half of that more gives 45; 7 less 50% is 3.5
    // and becomes 3; 0 - 7.5 becomes -7, not -8.
    for (const Case& c : {Case{20, Unit(10, 50), 45}, Case{7, Unit(0, 15), 8}, Case{7, Unit(0, -50), 3},
                          Case{0, Unit(-7.5f, 0), -7}, Case{7, Unit(-7.5f, 0), 0}, Case{9, Unit(), 9}}) {
        EXPECT_EQ(c.unit.GetResult<int>(c.base), c.result) << c.base << " " << c.unit.value << " " << c.unit.percent;
    }
}

TEST(Combining, UnitsAddWhileMaxlevelAndSplashKeepTheLargerValue) {
    BaseAttr a, b;
    a.physical = Unit(1, 10);
    b.physical = Unit(2, 5);
    a.dropitem = Unit(3, 4);
    b.dropitem = Unit(1, 1);
    a.splash = Unit(1, 7);
    b.splash = Unit(3, 9);
    a.maxlevel = Unit(2, 0);
    b.maxlevel = Unit(1, 4);
    // Both orders are built to show that the larger splash value wins from either side; a rule
    // that took the right operand would pass with ab alone.
    const BaseAttr ab = a + b, ba = b + a;
    EXPECT_EQ(ab.physical.value, 3);
    EXPECT_EQ(ab.physical.percent, 15);
    EXPECT_EQ(ab.dropitem.value, 4);
    EXPECT_EQ(ab.dropitem.percent, 5);
    EXPECT_EQ(ab.splash.value, 3);
    EXPECT_EQ(ba.splash.value, 3);
    EXPECT_EQ(ab.splash.percent, 7);  // percent stays the left's
    EXPECT_EQ(ab.maxlevel.value, 2);
    EXPECT_EQ(ab.maxlevel.percent, 0);
}

TEST(Combining, PoisonKeepsTheLongerTimeAndTheStrongerValue) {
    struct Case {
        int leftValue, rightValue, result;
    };
    // Stronger means larger in magnitude, whatever the sign: -8 beats 5. On a tie such as 5 and -5
    // the left value stays. Chances add, 10 + 15 = 25.
    for (const Case& c : {Case{5, -8, -8}, Case{5, -5, 5}, Case{-5, 5, -5}, Case{2, 3, 3}}) {
        Poison p(10, 2, c.leftValue);
        p += Poison(15, 3, c.rightValue);
        EXPECT_EQ(p.value, c.result);
        EXPECT_EQ(p.prob, 25);
        EXPECT_EQ(p.time, 3);
    }
    Dazzle d(10, 3);
    d += Dazzle(5, 2);
    EXPECT_EQ(d.prob, 15);
    EXPECT_EQ(d.time, 3);
}

TEST(Combining, ItemPricesAddNeedLevelIsTheLargerAndNamesStayTheLeft) {
    Item a, b;
    a.buy_gold = 10;
    b.buy_gold = 5;
    a.buy_jewel = 1;
    b.buy_jewel = 2;
    a.need_level = 1;
    b.need_level = 2;
    a.name = a.filename = "left";
    b.name = b.filename = "right";
    a.unlock_slot = 0;
    b.unlock_slot = 4;
    b.equip_type = 3;
    const Item c = a + b;
    EXPECT_EQ(c.buy_gold, 15);
    EXPECT_EQ(c.buy_jewel, 3);
    EXPECT_EQ(c.need_level, 2);
    EXPECT_EQ(c.name, "left");
    EXPECT_EQ(c.filename, "left");
    EXPECT_EQ(c.unlock_slot, 0);
    EXPECT_EQ(c.equip_type, 0);
    EXPECT_EQ(a.buy_gold, 10);  // + leaves its operands alone
}

TEST(Describe, ColourFollowsTheCountedLines) {
    Item item;
    item.name = "Sword";
    // Starts as Orange so that the White expected for one counted attribute must come from the
    // call. Two give Green and three Orange.
    TextColour colour = TextColours::Orange;
    item.physical = Unit(0, 10);
    EXPECT_EQ(item.GetDescribe(colour), "Sword\n\n+10% damage to ground forces\n");
    EXPECT_EQ(colour, TextColours::White);
    item.range = Unit(1.5f, -5);  // two lines, one count
    EXPECT_EQ(item.GetDescribe(colour), "Sword\n\n+10% damage to ground forces\n+1.5 range\n-5% range\n");
    EXPECT_EQ(colour, TextColours::Green);
    item.init_life = Unit(2, 0);
    item.GetDescribe(colour);
    EXPECT_EQ(colour, TextColours::Orange);
}

TEST(Describe, HirePriceCountsOnlyWhenCheaper) {
    BaseAttr attr;
    // Starting at -1 shows that the count is set anew, as adding to it would give 0 after the
    // first call.
    int count = -1;
    attr.hire_price = Unit(-5, 0);
    EXPECT_EQ(attr.GetDescribe(count), "-5 hire price\n");
    EXPECT_EQ(count, 1);
    attr.hire_price = Unit(5, 0);
    EXPECT_EQ(attr.GetDescribe(count), "+5 hire price\n");
    EXPECT_EQ(count, 0);
}

TEST(Describe, SpecialLinesInTheirOrder) {
    BaseAttr attr;
    attr.maxlevel = Unit(2, 0);
    attr.splash = Unit(3, 0);
    attr.attack_fly = Unit(0, 20);
    // Burn damage is shown as a total: 3 a second over 2.5 seconds is 7.5.
    attr.poison = Poison(20, 2.5f, 3);
    attr.dazzle = Dazzle(10, 1);
    attr.monster_speed = Poison(30, 2, -40);
    // Seven digits, so the text shows the six significant digits and exponent of default stream
    // formatting.
    attr.init_gold = Unit(1234567, 0);
    int count = 0;
    EXPECT_EQ(attr.GetDescribe(count),
              "+1.23457e+06 init gold\n"
              "tower max level: 2\n"
              "splash 3 enemies"
              "+ attack fly unit skill\n+20% remote attack damage\n"
              "20% chance +7.5 burn damage over 2.5 seconds\n"
              "10% chance to freeze enemy over 1 seconds\n"
              "30% chance -40% enemy speed over 2 seconds\n");
    EXPECT_EQ(count, 7);
}

TEST(Describe, UnlockSlotLine) {
    Item item;
    item.name = "Key";
    item.unlock_slot = 4;
    // Left unset because the call writes it; a lone slot line counts as one, hence White.
    TextColour colour;
    EXPECT_EQ(item.GetDescribe(colour), "Key\n\nunlock 4th slot\n");
    EXPECT_EQ(colour, TextColours::White);
}

}  // namespace
