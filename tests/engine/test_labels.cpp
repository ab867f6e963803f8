/*
 * Checks the content size labels take from their text. Text labels ask the shared TextMetrics,
 * which one test replaces by a simple rule so that sizes can be worked out by hand; with the real
 * font mostly relations between sizes are checked. Atlas labels multiply a fixed glyph size by the
 * number of characters, using the fixture picture digits.png.
 */
#include <cmath>
#include <string>

#include "engine/AtlasLabel.h"
#include "engine/FreeTypeMetrics.h"
#include "engine/TextLabel.h"
#include "engine/TextMetrics.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Each character is 0.5 em wide; lines are 1.25 em high.
class HalfEm : public TextMetrics {
public:
    float lineWidth(const std::string&, float size, const std::string& line) override {
        return 0.5f * size * float(line.size());
    }
    float lineHeight(const std::string&, float size) override { return 1.25f * size; }
};

class Labels : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::shared().setAssetRoot(TD_FIXTURE_DIR "/labels");
    }
};

}  // namespace

TEST_F(Labels, TextLabelsTakeTheMeasuredSize) {
    HalfEm metrics;
    // The shared pointer refers to a local object, so it must be reset before this test returns.
    TextMetrics::setShared(&metrics);
    TextLabel* label = TextLabel::create("Are you really want to\n quit?", "Arial", 25);
    // The height of 62.5 is rounded up to 63.
    EXPECT_EQ(label->contentSize(), Size(275, 63));  // 22 characters x 12.5, 2 lines x 31.25
    EXPECT_EQ(label->anchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(label->fontName(), "Arial");
    EXPECT_EQ(label->fontSize(), 25);
    label->setString("0");
    EXPECT_EQ(label->string(), "0");
    // 12.5 x 31.25, both rounded up.
    EXPECT_EQ(label->contentSize(), Size(13, 32));
    label->setString("");
    // An empty text has no height either, not that of one line.
    EXPECT_EQ(label->contentSize(), Size(0, 0));
    TextMetrics::setShared(nullptr);
}

TEST_F(Labels, TextLabelsWithTheRealFont) {
    ASSERT_TRUE(FreeTypeMetrics::standard().hasFont("Arial"));
    const Size one = TextLabel::create("Hell", "Arial", 20)->contentSize();
    const Size two = TextLabel::create("Hell\nHell", "Arial", 20)->contentSize();
    const Size wide = TextLabel::create("Nightmare", "Arial", 20)->contentSize();
    EXPECT_GT(two.height, one.height);
    // The lines are stacked, so their widths do not add up.
    EXPECT_EQ(two.width, one.width);
    EXPECT_GT(wide.width, one.width);
    EXPECT_EQ(one.width, std::ceil(one.width)) << "whole pixels";
}

TEST_F(Labels, AtlasLabelsSizeByGlyphsAndRecordMissingCharacters) {
    AtlasLabel* label = AtlasLabel::create("0", "digits.png", 10, 20, '.');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchorPoint(), Point(0, 0));
    // The characters from '.' (46) to '9' (57) make 12 glyphs.
    EXPECT_EQ(label->glyphCount(), 12);
    EXPECT_EQ(label->contentSize(), Size(10, 20));
    label->setString("35/100");
    EXPECT_EQ(label->string(), "35/100");
    EXPECT_EQ(label->contentSize(), Size(60, 20));
    EXPECT_EQ(label->missingCharacters(), "");
    label->setString("12i max-");
    EXPECT_EQ(label->missingCharacters(), "i max-") << "letters, the space and '-' lie outside '.' to '9'";
    // Characters without a glyph keep their place: 8 x 10 points.
    EXPECT_EQ(label->contentSize(), Size(80, 20));

    // A picture that cannot be found, or a glyph width of zero, gives null instead of a label.
    EXPECT_EQ(AtlasLabel::create("0", "none.png", 10, 20, '.'), nullptr);
    EXPECT_EQ(AtlasLabel::create("0", "digits.png", 0, 20, '.'), nullptr);
}
