// The host's record of printed lines: what `expect` can still match, bounded however long the run.
#include <gtest/gtest.h>

#include <string>

#include "PrintedLines.h"

namespace {

TEST(PrintedLines, ExpectMatchesInOrderAfterTheLastMatch) {
    PrintedLines lines;
    for (const char* line : {"@analytics_page@\tcompany", "@analytics_page@\tmain", "@analytics_page@\tmap"})
        lines.Add(line);
    EXPECT_TRUE(lines.Expect("@analytics_page@\tmain"));
    EXPECT_FALSE(lines.Expect("@analytics_page@\tcompany")) << "printed before the last match";
    EXPECT_FALSE(lines.Expect("@analytics_page@\tmain")) << "the match itself is used up";
    EXPECT_TRUE(lines.Expect("@analytics_page@\tm"));
    EXPECT_FALSE(lines.Expect(""));
    lines.Add("@cmd@\texit");
    EXPECT_TRUE(lines.Expect(""));
    EXPECT_EQ(lines.Count(), 4u);
}

// A long run without expect lines keeps a recent window and counts every line; an expect then
// finds the latest lines, and a match lets go of everything before it.
TEST(PrintedLines, ALongRunKeepsARecentWindow) {
    PrintedLines lines;
    const std::size_t n = 200000;
    for (std::size_t i = 0; i < n; ++i) lines.Add("@analytics_page@\tmap " + std::to_string(i));
    EXPECT_EQ(lines.Count(), n);
    EXPECT_GE(lines.Kept(), PrintedLines::kRecentLines);
    EXPECT_LE(lines.Kept(), 2 * PrintedLines::kRecentLines);
    EXPECT_FALSE(lines.Expect("@analytics_page@\tmap 0\n"));
    EXPECT_TRUE(lines.Expect("@analytics_page@\tmap " + std::to_string(n - PrintedLines::kRecentLines)));
    EXPECT_EQ(lines.Kept(), PrintedLines::kRecentLines - 1);
    EXPECT_TRUE(lines.Expect("@analytics_page@\tmap " + std::to_string(n - 1)));
    EXPECT_EQ(lines.Kept(), 0u);
    EXPECT_EQ(lines.Count(), n);
}

}  // namespace
