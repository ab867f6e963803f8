/*
 * Covers the saved music and effects switches and how they govern playback. Options are read from
 * and written to a temporary writable directory, while playback is judged by the list of calls
 * that eng::Audio records, not by sound. The options and audio objects are process-wide, so the
 * fixture puts them back to a known state around each test. Toggling a switch in CGOptions takes
 * effect at once in CAudio, which the playback tests rely on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/CAudio.h"
#include "core/CGOptions.h"
#include "core/WritablePath.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

class AudioOptions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::shared().setWritableDirectory(dir.path().string());
        // Assigning a new object resets the singleton in place: both switches on, no file name and
        // nothing to save.
        CGOptions::Instance() = CGOptions();
        CAudio::Instance().TurnMusic(false);
        // Comes last so that calls recorded during the setup don't count in a test.
        eng::Audio::shared().reset();
    }
    void TearDown() override {
        CGOptions::Instance() = CGOptions();
        eng::FileUtils::shared().reset();
        EngineTest::TearDown();
    }
    void WriteOptions(const std::string& bytes) { std::ofstream(dir.File("options.dat"), std::ios::binary) << bytes; }
    // A missing file reads as an empty string, which SaveWritesOnlyAfterAToggle uses to show that
    // nothing was written.
    std::string ReadOptions() {
        std::ifstream in(dir.File("options.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Leaves out preloads and other recorded calls, keeping only what was started, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> files;
        for (const auto& c : eng::Audio::shared().calls())
            if (c.op == "playEffect" || c.op == "playMusic") files.push_back(c.file);
        return files;
    }
    TempDir dir;
};

TEST_F(AudioOptions, PathIsTheWritableDirectoryAndTheBareName) {
    EXPECT_EQ(GetWritableFilePath("options.dat"), dir.File("options.dat"));
}

TEST_F(AudioOptions, LoadReadsTwoBytesAndFallsBackToBothOn) {
    CGOptions& o = CGOptions::Instance();
    EXPECT_FALSE(o.Load());  // no path yet
    o.SetFileName("options.dat");
    // The size is given separately because the bytes contain zeros, which would end a C string
    // early. Byte one is music and byte two effects; a third is ignored. A single zero byte is too
    // short, so it fails and music stays 1 rather than taking the 0.
    const struct {
        const char* bytes;
        size_t size;
        bool ok;
        int music, fx;
    } cases[] = {{"", 0, false, 1, 1}, {"\0", 1, false, 1, 1}, {"\0\1", 2, true, 0, 1},
                 {"\1\0\7", 3, true, 1, 0}};
    for (const auto& c : cases) {
        WriteOptions(std::string(c.bytes, c.size));
        EXPECT_EQ(o.Load(), c.ok) << c.size;
        EXPECT_EQ(o.GetMusic(), c.music) << c.size;
        EXPECT_EQ(o.GetSoundFx(), c.fx) << c.size;
    }
    std::remove(dir.File("options.dat").c_str());
    EXPECT_FALSE(o.Load());
    EXPECT_EQ(o.GetMusic(), 1);
}

TEST_F(AudioOptions, LoadRefusesWhatIsNotARegularFile) {
    CGOptions& o = CGOptions::Instance();
    // A pipe without a writer would block a plain open, so the file type has to be checked without
    // waiting on it.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder"));
    for (const char* path : {"pipe", "folder", "/dev/zero"}) {
        // File names are taken relative to the writable directory, so the device is reached by
        // moving that directory to /dev. It is the last entry, so the earlier ones still use the
        // temporary directory.
        if (path[0] == '/') eng::FileUtils::shared().setWritableDirectory("/dev");
        o.SetFileName(path[0] == '/' ? "zero" : path);
        EXPECT_FALSE(o.Load()) << path;
        EXPECT_EQ(o.GetMusic(), 1) << path;
        EXPECT_EQ(o.GetSoundFx(), 1) << path;
    }
}

TEST_F(AudioOptions, SaveWritesOnlyAfterAToggle) {
    CGOptions& o = CGOptions::Instance();
    o.ToggleSoundFx();
    EXPECT_FALSE(o.Save());  // no path
    o = CGOptions();
    o.SetFileName("options.dat");
    EXPECT_FALSE(o.Save());
    EXPECT_EQ(ReadOptions(), "");
    // Two toggles restore the old values but still count as a change, so Save writes both bytes as
    // 1.
    o.ToggleMusic();
    o.ToggleMusic();
    EXPECT_TRUE(o.Save());
    EXPECT_EQ(ReadOptions(), std::string("\1\1", 2));
    o.ToggleSoundFx();
    EXPECT_TRUE(o.Save());
    EXPECT_EQ(ReadOptions(), std::string("\1\0", 2));
}

TEST_F(AudioOptions, MusicIsRememberedWhileOffAndStartsWhenSwitchedOn) {
    CAudio audio;
    audio.TurnMusic(true);  // nothing started yet
    EXPECT_TRUE(Played().empty());
    // Music is on by default, so the first toggle switches it off. StartMusic then plays nothing
    // but still stores the name, which the second toggle needs.
    CGOptions::Instance().ToggleMusic();  // off
    CAudio::Instance().StartMusic();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(CAudio::Instance().GetMusicName(), "startmusic.wav");
    CGOptions::Instance().ToggleMusic();  // on: the remembered music, looping
    EXPECT_EQ(eng::Audio::shared().currentMusic(), "startmusic.wav");
    EXPECT_TRUE(eng::Audio::shared().isMusicPlaying());
    EXPECT_TRUE(eng::Audio::shared().calls().back().loop);
    // Switching off stops playback without forgetting the name.
    CAudio::Instance().TurnMusic(false);
    EXPECT_FALSE(eng::Audio::shared().isMusicPlaying());
    EXPECT_EQ(CAudio::Instance().GetMusicName(), "startmusic.wav");
}

TEST_F(AudioOptions, EffectsFollowTheirSwitch) {
    CAudio& a = CAudio::Instance();
    a.ButtonClick();
    a.Messagebox();
    a.Machinegun();
    a.Tank();
    a.Missile();
    a.Blow();
    a.Star();
    a.Freeze();
    a.Bomb();
    a.Flame();
    EXPECT_EQ(Played(), (std::vector<std::string>{"click.wav", "messagebox.wav", "machinegun.wav", "tank.wav",
                                                  "missile.wav", "blow.wav", "star.wav", "freeze.wav", "bomb.wav",
                                                  "flame.wav"}));
    // The count stays at ten below: with the switch off, the two further calls reach no player.
    CGOptions::Instance().ToggleSoundFx();
    a.ButtonClick();
    a.Flame();
    EXPECT_EQ(Played().size(), 10u);
}

TEST_F(AudioOptions, ConstructionPreloadsSevenEffects) {
    // Needs a new object, because the shared one was built before the fixture cleared the recorded
    // calls.
    CAudio audio;
    std::vector<std::string> preloaded;
    for (const auto& c : eng::Audio::shared().calls())
        if (c.op == "preloadEffect") preloaded.push_back(c.file);
    EXPECT_EQ(preloaded, (std::vector<std::string>{"click.wav", "flame.wav", "machinegun.wav", "messagebox.wav",
                                                   "tank.wav", "star.wav", "blow.wav"}));
}

}  // namespace
