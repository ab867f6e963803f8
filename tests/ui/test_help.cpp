/*
 * Pins how numbers turn into text: ints keep every digit, floats are rounded to three significant
 * digits.
 */
#include "ui/Help.h"

#include <gtest/gtest.h>

TEST(HelpToStr, IntsAreWrittenInFull) {
    EXPECT_EQ(Help::ToStr(100), "100");
    EXPECT_EQ(Help::ToStr(123456), "123456");
    EXPECT_EQ(Help::ToStr(-42), "-42");
    EXPECT_EQ(Help::ToStr(0), "0");
}

TEST(HelpToStr, FloatsKeepThreeSignificantDigits) {
    // 1234.5 has four whole digits, more than the three kept, so it takes the exponent form.
    const struct { float value; const char* text; } cases[] = {
        {0.5f, "0.5"},    {1.5f, "1.5"},   {0.3333f, "0.333"},   {2.0f, "2"},
        {12.345f, "12.3"}, {999.4f, "999"}, {1234.5f, "1.23e+03"}, {-0.25f, "-0.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(Help::ToStr(c.value), c.text) << c.value;
}
