/*
 * Checks how CFrameMgr turns frame names into animation lists and caches them. A list is collected
 * from the engine's frame cache on first request and handed out again afterwards, until one of its
 * frames is replaced or removed there. Character sets hold four such lists and fill missing
 * directions from others. The fixture registers small frame families, each shaped to exercise one
 * of these rules.
 */
#include <gtest/gtest.h>

#include "core/CFrameMgr.h"
#include "engine/BatchNode.h"
#include "support/EngineTest.h"

namespace {

class Frames : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"blow1.png", "blow2.png", "blow3.png", "blow.png", "hp.png", "x2.png",
                                 "lefty_l_1.png", "lefty_l_2.png", "righty_r_1.png", "two_l_1.png", "two_r_1.png",
                                 "two_r_2.png", "ud_u_1.png", "ud_d_1.png", "ud_d_2.png"})
            AddFrame(name);
    }
    // A manager of its own for each test, so lists cached by one test can't answer for another.
    CFrameMgr frames;
};

// Numbered frames win over the lone one: blow has three plus blow.png and still yields 3. hp has
// only the lone frame and yields 1. x2 is not found for "x", because counting starts at 1 and
// stops at the first gap.
TEST_F(Frames, AnimationsAreNumberedFromOneWithALoneFrameAsFallback) {
    eng::FrameList* blow = frames.GetFrames("blow");
    ASSERT_EQ(blow->count(), 3u);
    EXPECT_EQ(blow->get(0), frames.GetFrame("blow1"));
    EXPECT_EQ(blow->get(2), frames.GetFrame("blow3"));
    EXPECT_EQ(frames.GetFrames("blow"), blow);
    EXPECT_EQ(frames.GetFrames("hp")->count(), 1u);
    EXPECT_EQ(frames.GetFrames("x")->count(), 0u);
    EXPECT_EQ(frames.GetFrame("missing"), nullptr);
}

TEST_F(Frames, EmptyResultIsCachedAndNotLookedUpAgain) {
    eng::FrameList* late = frames.GetFrames("late");
    EXPECT_EQ(late->count(), 0u);
    // The name would now match, but the cached empty list holds no frame whose change could make
    // it stale.
    AddFrame("late1.png");
    EXPECT_EQ(frames.GetFrames("late"), late);
    EXPECT_EQ(late->count(), 0u);
}

// A list cached for the life of the process must not outlive its frames in the engine's cache.
TEST_F(Frames, ListsHoldingFramesThatLeaveTheCacheAreDropped) {
    // Holding a reference keeps the old list alive, so its address can't be reused by the new list
    // and spoil the pointer comparison below.
    eng::Ref<eng::FrameList> blow(frames.GetFrames("blow"));
    eng::Ref<eng::FrameList> hp(frames.GetFrames("hp"));
    const eng::FrameList* walker = frames.GetCharFrames("two")->right.get();
    // Replacing one frame makes the whole list stale, and the next request builds a new one.
    eng::SpriteFrame* newer = AddFrame("blow2.png");  // replaced under its name
    eng::FrameList* fresh = frames.GetFrames("blow");
    EXPECT_NE(fresh, blow.get());
    EXPECT_EQ(fresh->get(1), newer);
    EXPECT_EQ(blow->count(), 3u) << "a holder keeps its list";
    EXPECT_EQ(frames.GetFrames("hp"), hp.get()) << "lists of other frames stay";
    EXPECT_EQ(frames.GetCharFrames("two")->right.get(), walker);

    // Character sets follow the same rule; index 1 is the second right frame, the one just
    // replaced.
    AddFrame("two_r_2.png");
    EXPECT_EQ(frames.GetCharFrames("two")->right->get(1), frames.GetFrame("two_r_2"));

    auto texture = eng::Ref<eng::Texture>::adopt(new eng::Texture("late.png", {16, 16}));
    const char* sheet =
        "<plist><dict><key>frames</key><dict><key>late1.png</key><dict><key>frame</key>"
        "<string>{{0,0},{8,8}}</string></dict></dict></dict></plist>";
    ASSERT_TRUE(eng::SpriteFrameCache::shared().addSheetText("late.plist", sheet, texture.get()));
    ASSERT_EQ(frames.GetFrames("late")->count(), 1u);
    // Removing the sheet takes its frame out of the cache, so the list of one must not survive and
    // the new lookup finds nothing.
    eng::SpriteFrameCache::shared().removeSheet("late.plist");
    EXPECT_EQ(frames.GetFrames("late")->count(), 0u);
}

TEST_F(Frames, CharacterDirectionsFallBackRightThenLeft) {
    struct Case {
        const char* name;
        size_t down, left, right, up;
    } cases[] = {
        {"lefty", 2, 2, 2, 2},   // left only: every list holds the left frames
        {"righty", 1, 0, 1, 1},  // right only: up and down copy it, left stays empty
        {"two", 2, 1, 2, 2},     // left and right: up and down take the right frames
        {"ud", 2, 0, 0, 1},      // up and down only: they keep theirs
        {"nobody", 0, 0, 0, 0},
    };
    // A repeated request must return the same set, so the fallbacks are worked out once and not on
    // each call.
    for (const Case& c : cases) {
        CFrameMgr::CharFrames* set = frames.GetCharFrames(c.name);
        EXPECT_EQ(set->down->count(), c.down) << c.name;
        EXPECT_EQ(set->left->count(), c.left) << c.name;
        EXPECT_EQ(set->right->count(), c.right) << c.name;
        EXPECT_EQ(set->up->count(), c.up) << c.name;
        EXPECT_EQ(frames.GetCharFrames(c.name), set);
    }
    // Counts alone can't show where frames came from, so these two check identity: lefty faces
    // down with a left frame, and two faces up with a right one.
    EXPECT_EQ(frames.GetCharFrames("lefty")->down->get(1), frames.GetFrame("lefty_l_2"));
    EXPECT_EQ(frames.GetCharFrames("two")->up->get(1), frames.GetFrame("two_r_2"));
}

TEST_F(Frames, BatchNodeOfAMissingImageIsNull) { EXPECT_EQ(CFrameMgr::CloneSpriteBatchNode("no-such.png"), nullptr); }

}  // namespace
