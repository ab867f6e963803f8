/*
 * Checks the engine's file access, audio calls, message boxes and application start-up by calling
 * them and reading back what they recorded. File reads return an empty optional on failure and
 * leave a notice. Audio and MessageBox keep a list of recent calls beside a total count, so the
 * tests compare both. Nearly all of this state lives in shared objects: an expected list or count
 * covers what was called earlier in the same test, and reordering calls changes the result.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/MessageBox.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace eng;

using Services = EngineTest;

TEST_F(Services, FilePaths) {
    FileUtils& files = FileUtils::shared();
    EXPECT_EQ(files.fullPath("char.plist"), "assets/char.plist");
    files.setAssetRoot("/data/assets/");
    EXPECT_EQ(files.fullPath("char.plist"), "/data/assets/char.plist");
    // An absolute path bypasses the asset root; only relative names are joined to it.
    EXPECT_EQ(files.fullPath("/abs/x.txt"), "/abs/x.txt");
    files.setWritableDirectory("/data/save");
    EXPECT_EQ(files.writableDirectory(), "/data/save/");
    // With or without a trailing slash the stored directory ends in exactly one, so callers can
    // append a file name directly.
    files.setWritableDirectory("/data/save/");
    EXPECT_EQ(files.writableDirectory(), "/data/save/");
    // An empty directory becomes "./", not "/", which would point at the file system root.
    files.setWritableDirectory("");
    EXPECT_EQ(files.writableDirectory(), "./");
}

TEST_F(Services, DropHdSuffix) {
    // The suffix counts only at the end of the file name, before its extension if it has one. In
    // "x-hd.d/file" the "-hd" belongs to a directory and must stay, while "-hd.png" shrinks to a
    // bare ".png".
    const std::pair<const char*, const char*> cases[] = {
        {"level1-hd.tmx", "level1.tmx"}, {"a/b-hd.png", "a/b.png"}, {"plain.png", "plain.png"},
        {"noext-hd", "noext"},           {"x-hd.d/file", "x-hd.d/file"}, {"-hd.png", ".png"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(FileUtils::removeHdSuffix(in), out) << in;
}

TEST_F(Services, ReadWholeFileAndMissingNotice) {
    FileUtils& files = FileUtils::shared();
    const std::string path = std::string(TD_BINARY_DIR) + "/engine_read_test.bin";
    // Zero bytes in the middle and at the end show that the length comes from the file: a reader
    // that stopped at the first zero would return nothing of these five bytes.
    const unsigned char bytes[] = {0, 1, 2, 255, 0};
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    auto read = files.readFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::vector<std::uint8_t>(bytes, bytes + sizeof bytes));
    // Removing the file turns the same path into the missing-file case for the reads that follow.
    std::remove(path.c_str());

    EXPECT_FALSE(files.readFile(path).has_value());
    EXPECT_EQ(files.notices().size(), 1u);
    files.setMissingFileNotice(false);
    EXPECT_FALSE(files.readFile(path).has_value());
    EXPECT_EQ(files.notices().size(), 1u);

    // The switch silences only the missing-file notice; refusals and failed writes are always told.
    std::vector<std::string> heard;
    files.setNoticeListener([&](const std::string& notice) { heard.push_back(notice); });
    files.noteRefused("level1.tmx", "truncated");
    files.noteNotSaved("/data/Save1.dat", "Permission denied");
    EXPECT_EQ(heard, (std::vector<std::string>{"refused file: level1.tmx (truncated)",
                                               "not saved: /data/Save1.dat (Permission denied)"}));
    // One missing-file notice from before the switch, plus the refusal and the failed save.
    EXPECT_EQ(files.notices().size(), 3u);
}

TEST_F(Services, OnlyRegularFilesAreReadAndNoMoreThanTheLimit) {
    FileUtils& files = FileUtils::shared();
    TempDir dir;
    const std::string fifo = dir.File("pipe");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a reader that opened it plainly would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string ten = dir.File("ten.bin");
    std::ofstream(ten, std::ios::binary) << "0123456789";
    const struct {
        const char* what;
        std::string path;
        std::size_t limit;
        const char* reason;
    } refused[] = {
        {"a directory", dir.path().string(), FileUtils::kMaxFileBytes, "not a regular file"},
        {"a device", "/dev/zero", FileUtils::kMaxFileBytes, "not a regular file"},
        {"a pipe without a writer", fifo, FileUtils::kMaxFileBytes, "not a regular file"},
        {"a file above the limit", ten, 9, "larger than the limit of 9 bytes"},
    };
    std::vector<std::string> told;
    for (const auto& c : refused) {
        std::string error;
        // The error text is the bare reason; the notice built below wraps the same reason with the
        // path.
        EXPECT_FALSE(files.readFile(c.path, "rb", c.limit, &error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
        told.push_back("refused file: " + c.path + " (" + c.reason + ")");
    }
    EXPECT_EQ(files.notices(), told) << "what exists is refused, not missing";
    // Drops the four refusals so that the check after the prefix reads, and the count of six
    // further down, start from nothing.
    files.clearNotices();
    EXPECT_EQ(files.readFile(ten, "rb", 10)->size(), 10u) << "exactly the limit";
    EXPECT_EQ(FileUtils::readPrefix(ten, 4), (std::vector<std::uint8_t>{'0', '1', '2', '3'}));
    // Asking for more than the file holds is no failure: the result is the whole ten bytes.
    EXPECT_EQ(FileUtils::readPrefix(ten, 40)->size(), 10u);
    EXPECT_FALSE(FileUtils::readPrefix(dir.File("none"), 4));
    EXPECT_TRUE(files.notices().empty()) << "a prefix read notes nothing";
    // The loaders of sheets and images on top of them.
    for (const std::string& path : {dir.path().string(), std::string("/dev/zero"), fifo}) {
        EXPECT_FALSE(FileUtils::openRegular(path)) << path;
        EXPECT_FALSE(FileUtils::readPrefix(path, 4)) << path;
        EXPECT_EQ(TextureCache::shared().addImage(path), nullptr) << path;
        std::string error;
        EXPECT_FALSE(SpriteFrameCache::shared().addSheet(path, &error)) << path;
        EXPECT_EQ(error, "cannot read " + path + ": not a regular file");
    }
    // Three paths with two notices each, although four loads are tried on each path.
    ASSERT_EQ(files.notices().size(), 6u);
    // rfind with position 0 can match only at the start of the string, so this is a prefix test.
    for (const std::string& notice : files.notices())
        EXPECT_EQ(notice.rfind("refused file: ", 0), 0u) << notice << ": refused, not missing";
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
    // Stopping ends playback but keeps the name of the last music.
    EXPECT_EQ(audio.currentMusic(), "startmusic.wav");
    audio.shutdown();
    // Calls without a file or loop flag are recorded with "" and false. The queries in between,
    // such as isMusicPlaying, leave no entry.
    const std::vector<Audio::Call> expected = {{"preloadEffect", "hit.wav", false}, {"playEffect", "hit.wav", false},
                                               {"playMusic", "startmusic.wav", true}, {"pauseMusic", "", false},
                                               {"resumeMusic", "", false}, {"stopMusic", "", false},
                                               {"shutdown", "", false}};
    EXPECT_EQ(audio.calls(), expected);
}

// A long session keeps a record of bounded size: the latest calls in full, every call counted.
TEST_F(Services, AudioKeepsTheRecentCallsAndCountsThemAll) {
    Audio& audio = Audio::shared();
    audio.reset();
    const std::size_t n = 5 * Audio::kRecentCalls + 7;
    // Odd indexes play a.wav and even ones b.wav, so b.wav gets the extra call when n is odd: for
    // n = 7, three and four.
    for (std::size_t i = 0; i < n; ++i) audio.playEffect(i % 2 ? "a.wav" : "b.wav");
    audio.stopMusic();
    EXPECT_EQ(audio.callCount(), n + 1);
    EXPECT_EQ(audio.timesPlayed("a.wav"), n / 2);
    EXPECT_EQ(audio.timesPlayed("b.wav"), n - n / 2);
    EXPECT_EQ(audio.timesPlayed("c.wav"), 0u);
    const std::vector<Audio::Call>& kept = audio.calls();
    // The record may grow to twice kRecentCalls before old calls go, so its exact size is not
    // fixed, only this range.
    EXPECT_GE(kept.size(), Audio::kRecentCalls);
    EXPECT_LE(kept.size(), 2 * Audio::kRecentCalls);
    EXPECT_EQ(kept.back(), (Audio::Call{"stopMusic", "", false}));
    // The last effect has index n - 1, and its parity tells which file it was.
    EXPECT_EQ(kept[kept.size() - 2], (Audio::Call{"playEffect", (n - 1) % 2 ? "a.wav" : "b.wav", false}));
    audio.reset();
    EXPECT_EQ(audio.callCount(), 0u);
    EXPECT_EQ(audio.timesPlayed("a.wav"), 0u);
    EXPECT_TRUE(audio.calls().empty());
}

TEST_F(Services, MessageBoxRecordsTitleAndTextAndCallsTheListener) {
    std::vector<std::string> heard;
    MessageBox::shared().setListener([&](const std::string& title, const std::string& text) { heard.push_back(title + "|" + text); });
    // messageBox takes the text first and the title second, whereas the listener and Entry have
    // the title first.
    messageBox("map", "@analytics_page@");
    messageBox("Hello", "Notice");
    // The listener holds a reference to the local heard, and the box outlives this test, so it
    // must be detached before heard goes away.
    MessageBox::shared().setListener(nullptr);
    const std::vector<MessageBox::Entry> expected = {{"@analytics_page@", "map"}, {"Notice", "Hello"}};
    EXPECT_EQ(MessageBox::shared().entries(), expected);
    EXPECT_EQ(heard, (std::vector<std::string>{"@analytics_page@|map", "Notice|Hello"}));
    for (const char* t : {"@analytics_page@", "@analytics_event@", "@openurl@", "@cmd@"}) EXPECT_TRUE(MessageBox::isCommand(t)) << t;
    EXPECT_FALSE(MessageBox::isCommand("Notice"));
}

// A long session keeps a recent window of the calls and counts them all; positions taken from the
// count still find the calls after them.
TEST_F(Services, MessageBoxKeepsTheRecentCallsAndCountsThemAll) {
    MessageBox& box = MessageBox::shared();
    box.reset();
    const std::size_t n = 5 * MessageBox::kRecentEntries + 7;
    for (std::size_t i = 0; i < n; ++i) messageBox(std::to_string(i).c_str(), "@analytics_event@");
    EXPECT_EQ(box.callCount(), n);
    const std::vector<MessageBox::Entry>& kept = box.entries();
    EXPECT_GE(kept.size(), MessageBox::kRecentEntries);
    EXPECT_LE(kept.size(), 2 * MessageBox::kRecentEntries);
    EXPECT_EQ(kept.back(), (MessageBox::Entry{"@analytics_event@", std::to_string(n - 1)}));
    // The total count serves as a position that stays valid when old entries are dropped. With
    // mark equal to n, the next call is entry n, and entriesSince(mark) returns just that one.
    const std::size_t mark = box.callCount();
    messageBox("exit", "@cmd@");
    EXPECT_EQ(box.entriesSince(mark), (std::vector<MessageBox::Entry>{{"@cmd@", "exit"}}));
    // mark + 1 is now the full count, so nothing lies after it.
    EXPECT_TRUE(box.entriesSince(mark + 1).empty());
    EXPECT_EQ(box.entriesSince(0).size(), kept.size()) << "calls no longer kept are not there";
    box.reset();
    EXPECT_EQ(box.callCount(), 0u);
    EXPECT_TRUE(box.entries().empty());
}

TEST_F(Services, ApplicationRunCallsTheFirstTwoHooks) {
    struct App : Application {
        std::string log;
        bool initInstance() override { log += "init "; return true; }
        bool finishedLaunching() override { log += "launched "; return true; }
    };
    EXPECT_EQ(Application::shared(), nullptr);
    {
        // The inner block bounds the object's life: constructing it makes it the shared
        // application, and leaving the block must clear that pointer again.
        App app;
        EXPECT_EQ(Application::shared(), &app);
        EXPECT_EQ(app.run(), 0);
        // The log proves both the order of the hooks and that each ran once.
        EXPECT_EQ(app.log, "init launched ");
    }
    EXPECT_EQ(Application::shared(), nullptr);
}
