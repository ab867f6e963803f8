/*
 * Tests text measuring with fixed-width metrics that can be worked out by hand, and with FreeType
 * and an installed font. The measured width comes from the widest line, the height from the number
 * of lines, and both are rounded up to whole pixels. The tests with the real font mostly compare
 * sizes with each other.
 */
#include <gtest/gtest.h>

#include "engine/FreeTypeMetrics.h"
#include "engine/TextMetrics.h"

namespace {

// Every character 7.5 pixels wide at size 10, lines 12.2 high; both scale with the size.
class FixedMetrics : public eng::TextMetrics {
public:
    float lineWidth(const std::string&, float size, const std::string& line) override {
        return 0.75f * size * float(line.size());
    }
    float lineHeight(const std::string&, float size) override { return 1.22f * size; }
};

}  // namespace

TEST(TextMetrics, SizesComeFromTheWidestLineAndTheLineCount) {
    FixedMetrics m;
    // Rounding applies to the total, not to each line: two lines give 24.4 and so 25, not 26.
    // Three give 36.6 and so 37. Empty text counts as no line.
    const struct {
        const char* text;
        eng::Size size;
    } cases[] = {
        {"", {0, 0}},
        {"ab", {15, 13}},          // 15 x 12.2 rounded up
        {"abc\nab", {23, 25}},     // 22.5 x 24.4
        {"a\nabcd\n", {30, 37}},   // a trailing break makes an empty third line
    };
    for (const auto& c : cases) EXPECT_EQ(eng::measureText(m, "Arial", 10, c.text), c.size) << c.text;
}

TEST(TextMetrics, InjectedMetricsReplaceTheSharedOnes) {
    FixedMetrics m;
    eng::TextMetrics::setShared(&m);
    EXPECT_EQ(&eng::TextMetrics::shared(), &m);
    // The shared pointer refers to a local object, so it must be reset before that object is
    // destroyed.
    eng::TextMetrics::setShared(nullptr);
    EXPECT_EQ(&eng::TextMetrics::shared(), &eng::FreeTypeMetrics::standard());
}

TEST(FreeTypeMetrics, MeasuresArialWithLiberationSans) {
    eng::FreeTypeMetrics ft;
    ASSERT_TRUE(ft.hasFont("Arial")) << "install fonts-liberation2 (" << ft.fontFile("Arial") << ")";
    EXPECT_NE(ft.fontFile("Arial").find("LiberationSans-Regular.ttf"), std::string::npos);
    const eng::Size one = eng::measureText(ft, "Arial", 20, "Quit");
    const eng::Size two = eng::measureText(ft, "Arial", 20, "Quit\nnow");
    const eng::Size wider = eng::measureText(ft, "Arial", 20, "Quit the battle");
    EXPECT_GT(two.height, one.height);
    EXPECT_EQ(two.width, one.width) << "the second line is narrower";
    EXPECT_GT(wider.width, one.width);
    // 20 x 1.149 is 22.98, rounded up to 23.
    EXPECT_EQ(one.height, 23) << "Liberation Sans lines are 1.149 em";
    // Double the size should double the width; 1.9 allows for rounding.
    EXPECT_GT(eng::measureText(ft, "Arial", 40, "Quit").width, one.width * 1.9f);
    EXPECT_GT(ft.lineWidth("Arial", 20, "W"), ft.lineWidth("Arial", 20, "i"));
}

TEST(FreeTypeMetrics, FallsBackWhenFontsAreMissing) {
    eng::FreeTypeMetrics ft;
    EXPECT_TRUE(ft.hasFont("NoSuchFont")) << "an unknown name is measured with Liberation Sans";
    ft.setFontDirectory("/nonexistent");
    EXPECT_FALSE(ft.hasFont("Arial"));
    // Without a font file the measurements still work and grow with the line count.
    EXPECT_GT(eng::measureText(ft, "Arial", 10, "abc").width, 0);
    EXPECT_GT(eng::measureText(ft, "Arial", 10, "a\nb").height, eng::measureText(ft, "Arial", 10, "a").height);
}
