/*
 * Follows image data from a property-list sheet through the frame and texture caches to sprites,
 * batch nodes and frame lists. The fixture sets the asset root, so bare names such as sheet.plist
 * are found among the test data. Frames are reference counted, and a reference held by the pool or
 * by a sprite counts as use, which is why some tests drain the pool before they remove unused
 * frames. Listeners hear of frames that have left the cache but are still alive. Failed loads give
 * null or false, in many cases with a reason.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/BatchNode.h"
#include "engine/FrameList.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"

using namespace eng;

class Sprites : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::shared().setAssetRoot(TD_FIXTURE_DIR "/engine");
    }
    SpriteFrameCache& cache = SpriteFrameCache::shared();
};

TEST_F(Sprites, SheetFramesFromThePropertyList) {
    std::string error;
    ASSERT_TRUE(cache.addSheet("sheet.plist", &error)) << error;
    EXPECT_EQ(cache.size(), 3u);
    SpriteFrame* walk1 = cache.find("walk1.png");
    ASSERT_NE(walk1, nullptr);
    EXPECT_EQ(walk1->rect(), Rect(0, 0, 16, 16));
    ASSERT_NE(walk1->texture(), nullptr);
    EXPECT_EQ(walk1->texture()->fileName(), "sheet.png");
    EXPECT_EQ(walk1->texture()->pixelSize(), Size(64, 32));
    SpriteFrame* walk2 = cache.find("walk2.png");
    ASSERT_NE(walk2, nullptr);
    EXPECT_TRUE(walk2->isRotated());
    EXPECT_EQ(walk2->originalSize(), Size(20, 18));
    ASSERT_NE(cache.find("old.png"), nullptr);
    EXPECT_EQ(cache.find("old.png")->rect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(cache.find("walk1"), nullptr) << "full names only";
    EXPECT_EQ(cache.find("walk3.png"), nullptr);
}

TEST_F(Sprites, RemoveSheetAndUnusedFrames) {
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    // The reference keeps the sprite alive through the drain, and the sprite in turn keeps its
    // frame in use.
    Ref<Sprite> shown = Sprite::createWithFrameName("walk2.png");
    cache.addFrame("loose.png", SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)));
    // New frames are still held by the pool and would count as used. After the drain, walk1.png,
    // old.png and loose.png belong to the cache alone and go, which leaves one of four.
    AutoreleasePool::shared().drain();
    cache.removeUnusedFrames();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("walk2.png"), nullptr) << "a shown frame is in use";
    // Brings back all three sheet frames, so that removeSheet has something to take. It must leave
    // loose.png, which was added on its own and not by the sheet.
    cache.addSheet("sheet.plist");
    cache.addFrame("loose.png", SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)));
    cache.removeSheet("sheet.plist");
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("loose.png"), nullptr);
    // The cache has dropped this frame by now; the sprite's own reference keeps it valid.
    EXPECT_TRUE(shown->isFrameDisplayed(shown->displayFrame())) << "the sprite keeps its frame";
}

TEST_F(Sprites, RemovalListenersHearEveryFrameThatLeaves) {
    std::vector<std::vector<std::string>> heard;
    const int id = cache.addRemoveListener([&](const std::vector<SpriteFrame*>& removed) {
        std::vector<std::string> names;
        for (SpriteFrame* frame : removed) {
            EXPECT_GT(frame->refCount(), 0) << "still alive while heard";
            EXPECT_NE(cache.find("loose.png"), frame) << "already out of the cache";
            // The x origin serves as a label for the frame, so the loose frames below, made with
            // 7, 8 and 9, can be told apart.
            names.push_back(std::to_string(static_cast<int>(frame->rect().origin.x)));
        }
        heard.push_back(names);
    });
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    EXPECT_TRUE(cache.hasSheet("sheet.plist"));
    ASSERT_TRUE(cache.addSheet("sheet.plist"));  // the same names again: the old frames leave
    // The three replaced frames arrive together in one call, not in three.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].size(), 3u);
    cache.removeSheet("sheet.plist");
    EXPECT_FALSE(cache.hasSheet("sheet.plist"));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].size(), 3u);
    // The name is free at this point, so adding this frame removes nothing. The next line replaces
    // it, and that is the third call.
    cache.addFrame("loose.png", SpriteFrame::create(nullptr, Rect(7, 0, 1, 1)));
    cache.addFrame("loose.png", SpriteFrame::create(nullptr, Rect(8, 0, 1, 1)));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], (std::vector<std::string>{"7"})) << "the replaced one";
    // Without the drain the pool would still hold the frame with x = 8, and removeUnusedFrames
    // would keep it and notify nobody.
    AutoreleasePool::shared().drain();
    cache.removeUnusedFrames();
    ASSERT_EQ(heard.size(), 4u);
    // From here on neither the added frame nor the clear may reach the listener, so the count
    // stays at 4.
    cache.removeRemoveListener(id);
    cache.addFrame("loose.png", SpriteFrame::create(nullptr, Rect(9, 0, 1, 1)));
    cache.clear();
    EXPECT_EQ(heard.size(), 4u);
    // Proves that clear does notify, so the silence above was due to the removed listener. The new
    // listener records just the number of frames, here "1".
    const int again = cache.addRemoveListener([&](const std::vector<SpriteFrame*>& removed) {
        heard.push_back({std::to_string(removed.size())});
    });
    cache.addFrame("a.png", SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)));
    cache.clear();
    EXPECT_EQ(heard.back(), (std::vector<std::string>{"1"}));
    // The callback refers to the local vector and must not stay registered in the shared cache
    // after the test.
    cache.removeRemoveListener(again);
}

TEST_F(Sprites, BrokenSheetsFailWithAReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The first text breaks off inside a dictionary, the second is well formed but has no frames,
    // and the third gives one pair where a rectangle needs two. In the fourth, a.png holds a
    // string instead of a dictionary, while b.png is valid.
    const Case cases[] = {
        {"<plist><dict><key>frames</key><dict>", "parse"},
        {"<plist><dict><key>metadata</key><dict/></dict></plist>", "no frames"},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1,2}}</string></dict></dict></dict></plist>", "bad frame"},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><string/><key>b.png</key><dict><key>frame</key>"
         "<string>{{0,0},{1,1}}</string></dict></dict></dict></plist>", "a frame without its dictionary"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(cache.addSheetText("broken.plist", c.text, nullptr, &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    // A sheet is taken whole or not at all: even the valid b.png of the last case must not get in.
    EXPECT_EQ(cache.size(), 0u);
    std::string error;
    EXPECT_FALSE(cache.addSheet("missing.plist", &error));
    EXPECT_NE(error.find("missing.plist"), std::string::npos);
}

TEST_F(Sprites, SpritesFromFramesNamesAndFiles) {
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    Sprite* byName = Sprite::createWithFrameName("walk2.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->contentSize(), Size(20, 18)) << "a frame shows at its original size";
    // The area in the texture is 16 by 16, while the sprite above measures 20 by 18, so the two
    // sizes must not be mixed up.
    EXPECT_EQ(byName->textureRect(), Rect(16, 0, 16, 16));
    EXPECT_EQ(Sprite::createWithFrameName("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrame(nullptr), nullptr);

    Sprite* image = Sprite::createWithFile("sheet.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->contentSize(), Size(64, 32));
    EXPECT_EQ(image->anchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(Sprite::createWithFile("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFile("sheet.plist"), nullptr) << "not a PNG";

    // Choosing another part of the texture also resizes the sprite.
    image->setTextureRect(Rect(0, 0, 10, 12));
    EXPECT_EQ(image->contentSize(), Size(10, 12));
    image->setOpacity(100);
    image->setColor({1, 2, 3});
    EXPECT_EQ(image->opacity(), 100);
    EXPECT_EQ(image->color(), Color3(1, 2, 3));

    struct Custom : Sprite {};
    // A derived sprite has no create function of its own here, so it is made with new, handed to
    // the pool and set up through an init method. The Ref adds its own reference beside the
    // pool's.
    Ref<Custom> custom = autoreleased(new Custom);
    EXPECT_TRUE(custom->initWithFrameName("walk1.png"));
    // A failed init returns false and leaves the earlier frame's size of 16 by 16 in place.
    EXPECT_FALSE(custom->initWithFrameName("nothing.png"));
    EXPECT_EQ(custom->contentSize(), Size(16, 16));
}

TEST_F(Sprites, TextureCacheKeepsOneTexturePerFile) {
    TextureCache& textures = TextureCache::shared();
    Texture* t = textures.addImage("sheet.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(textures.addImage("sheet.png"), t);
    EXPECT_EQ(textures.addImage("none.png"), nullptr);
    // One texture is reloaded: the second request reused the first, and the failed one left no
    // entry.
    EXPECT_EQ(textures.reloadAll(), 1u);
    // The plain pointer from addImage does not count as use, so the texture is dropped and t must
    // not be used afterwards.
    textures.removeUnused();
    EXPECT_EQ(textures.size(), 0u);
}

TEST_F(Sprites, BatchNodeRecordsAMismatchedTexture) {
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    EXPECT_EQ(BatchNode::create("none.png"), nullptr);
    BatchNode* batch = BatchNode::create("sheet.png");
    ASSERT_NE(batch, nullptr);
    // The frame and the batch both got sheet.png through the texture cache, so they share one
    // texture and nothing is counted.
    batch->addChild(Sprite::createWithFrameName("walk1.png"));
    EXPECT_EQ(batch->mismatchCount(), 0u);
    Sprite* other = Sprite::create();
    other->setTexture(autoreleased(new Texture("other.png", {1, 1})));
    // A child with another texture is counted as a mismatch but still added, hence two children.
    batch->addChild(other);
    EXPECT_EQ(batch->mismatchCount(), 1u);
    EXPECT_EQ(batch->childCount(), 2u);
}

TEST_F(Sprites, FrameListAppendGetCopy) {
    FrameList* list = FrameList::create();
    SpriteFrame* a = SpriteFrame::create(nullptr, Rect(0, 0, 1, 1));
    list->append(a);
    // A null frame is ignored, so the count stays at 1 and index 1 is out of range, which reads as
    // null.
    list->append(nullptr);
    EXPECT_EQ(list->count(), 1u);
    EXPECT_EQ(list->get(0), a);
    EXPECT_EQ(list->get(1), nullptr);
    // The copy has its own list but shares the frames: the later append does not reach it, and its
    // entry is the same pointer.
    FrameList* copy = list->copy();
    list->append(a);
    EXPECT_EQ(copy->count(), 1u);
    EXPECT_EQ(copy->get(0), a);
}

TEST_F(Sprites, PngSizeOfBrokenImages) {
    Size size;
    EXPECT_TRUE(TextureCache::readPngSize(TD_FIXTURE_DIR "/engine/sheet.png", size));
    EXPECT_EQ(size, Size(64, 32));
    const std::string truncated = std::string(TD_BINARY_DIR) + "/engine_truncated.png";
    auto bytes = FileUtils::shared().readFile(TD_FIXTURE_DIR "/engine/sheet.png");
    ASSERT_TRUE(bytes.has_value());
    FILE* f = std::fopen(truncated.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The signature takes 8 bytes, the chunk length and type 8 more, and the width 4. The data
    // therefore ends just before the height.
    std::fwrite(bytes->data(), 1, 20, f);  // the signature and part of the header chunk
    std::fclose(f);
    std::string why;
    EXPECT_FALSE(TextureCache::readPngSize(truncated, size, &why));
    EXPECT_EQ(why.rfind("not decodable", 0), 0u) << why;
    // Loaded as an image, it is refused and not missing.
    FileUtils::shared().clearNotices();
    EXPECT_EQ(TextureCache::shared().addImage(truncated), nullptr);
    // The image loader must pass on the very reason that readPngSize gave.
    EXPECT_EQ(FileUtils::shared().notices(), (std::vector<std::string>{"refused file: " + truncated + " (" + why + ")"}));
    std::remove(truncated.c_str());
    // A file without the PNG signature gets a different reason from a damaged PNG.
    EXPECT_FALSE(TextureCache::readPngSize(TD_FIXTURE_DIR "/engine/sheet.plist", size, &why));
    EXPECT_EQ(why, "not a PNG image");
}
