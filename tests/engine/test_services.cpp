#include <cstdio>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/MessageBox.h"
#include "support/EngineTest.h"

using namespace eng;

using Services = EngineTest;

TEST_F(Services, FilePaths) {
    FileUtils& files = FileUtils::shared();
    EXPECT_EQ(files.fullPath("char.plist"), "assets/char.plist");
    files.setAssetRoot("/data/assets/");
    EXPECT_EQ(files.fullPath("char.plist"), "/data/assets/char.plist");
    EXPECT_EQ(files.fullPath("/abs/x.txt"), "/abs/x.txt");
    files.setWritableDirectory("/data/save");
    EXPECT_EQ(files.writableDirectory(), "/data/save/");
    files.setWritableDirectory("/data/save/");
    EXPECT_EQ(files.writableDirectory(), "/data/save/");
    files.setWritableDirectory("");
    EXPECT_EQ(files.writableDirectory(), "./");
}

TEST_F(Services, DropHdSuffix) {
    const std::pair<const char*, const char*> cases[] = {
        {"level1-hd.tmx", "level1.tmx"}, {"a/b-hd.png", "a/b.png"}, {"plain.png", "plain.png"},
        {"noext-hd", "noext"},           {"x-hd.d/file", "x-hd.d/file"}, {"-hd.png", ".png"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(FileUtils::removeHdSuffix(in), out) << in;
}

TEST_F(Services, ReadWholeFileAndMissingNotice) {
    FileUtils& files = FileUtils::shared();
    const std::string path = std::string(TD_BINARY_DIR) + "/engine_read_test.bin";
    const unsigned char bytes[] = {0, 1, 2, 255, 0};
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    auto read = files.readFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::vector<std::uint8_t>(bytes, bytes + sizeof bytes));
    std::remove(path.c_str());

    EXPECT_FALSE(files.readFile(path).has_value());
    EXPECT_EQ(files.notices().size(), 1u);
    files.setMissingFileNotice(false);
    EXPECT_FALSE(files.readFile(path).has_value());
    EXPECT_EQ(files.notices().size(), 1u);
}

TEST_F(Services, AudioRecordsCallsAndMusicState) {
    Audio& audio = Audio::shared();
    audio.preloadEffect("hit.wav");
    EXPECT_EQ(audio.playEffect("hit.wav"), 1u);
    audio.playMusic("startmusic.wav", true);
    EXPECT_EQ(audio.currentMusic(), "startmusic.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "startmusic.wav");
    audio.shutdown();
    const std::vector<Audio::Call> expected = {{"preloadEffect", "hit.wav", false}, {"playEffect", "hit.wav", false},
                                               {"playMusic", "startmusic.wav", true}, {"pauseMusic", "", false},
                                               {"resumeMusic", "", false}, {"stopMusic", "", false},
                                               {"shutdown", "", false}};
    EXPECT_EQ(audio.calls(), expected);
}

TEST_F(Services, MessageBoxRecordsTitleAndTextAndCallsTheListener) {
    std::vector<std::string> heard;
    MessageBox::shared().setListener([&](const std::string& title, const std::string& text) { heard.push_back(title + "|" + text); });
    messageBox("map", "@analytics_page@");
    messageBox("Hello", "Notice");
    MessageBox::shared().setListener(nullptr);
    const std::vector<MessageBox::Entry> expected = {{"@analytics_page@", "map"}, {"Notice", "Hello"}};
    EXPECT_EQ(MessageBox::shared().entries(), expected);
    EXPECT_EQ(heard, (std::vector<std::string>{"@analytics_page@|map", "Notice|Hello"}));
    for (const char* t : {"@analytics_page@", "@analytics_event@", "@openurl@", "@cmd@"}) EXPECT_TRUE(MessageBox::isCommand(t)) << t;
    EXPECT_FALSE(MessageBox::isCommand("Notice"));
}

TEST_F(Services, ApplicationRunCallsTheFirstTwoHooks) {
    struct App : Application {
        std::string log;
        bool initInstance() override { log += "init "; return true; }
        bool finishedLaunching() override { log += "launched "; return true; }
    };
    EXPECT_EQ(Application::shared(), nullptr);
    {
        App app;
        EXPECT_EQ(Application::shared(), &app);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.log, "init launched ");
    }
    EXPECT_EQ(Application::shared(), nullptr);
}
