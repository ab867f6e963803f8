/*
 * Checks the main menu and its options dialog: taps on the marks change music and sound at once,
 * while "options.dat" is written only when the dialog goes. The tests tap fixed screen points or
 * send key codes, then compare the option values, the audio state and the bytes of the file.
 * Options and audio are shared objects, so a change made in one step carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "engine/KeyDispatcher.h"
#include "engine/Sprite.h"
#include "screens/CMainScene.h"
#include "screens/COptionDialog.h"
#include "support/FileText.h"

namespace {

// Points of the options dialog at rest (panel 300 x 220 centred on the screen).
constexpr eng::Point kMusicMark{334, 202}, kSoundMark{334, 152}, kOk{240, 82};
constexpr eng::Point kStart{240, 140}, kOptions{240, 90};

class Options : public ScreenTest {
protected:
    // Returns while the dialog is still dropping in. Tests that need it at rest call Settle()
    // themselves.
    CMainScene* OpenDialog() {
        CMainScene* menu = Show<CMainScene>(SCENE_MAIN);
        Tap(kOptions.x, kOptions.y);
        return menu;
    }
    // Null when the menu has no dialog or one of another type, so a test asserts on it before use.
    COptionDialog<MainBoxCallback>* Dialog(CMainScene* menu) {
        return dynamic_cast<COptionDialog<MainBoxCallback>*>(menu->GetDialog());
    }
    // The bytes of "options.dat", empty when it is missing.
    std::string File() const { return FileText(dir.File("options.dat")); }
};

TEST_F(Options, MainMenuBuildsItsButtonsAndPlaysTheMenuMusic) {
    CMainScene* menu = Show<CMainScene>(SCENE_MAIN);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(eng::Audio::shared().currentMusic(), "startmusic.wav");
    EXPECT_TRUE(eng::Audio::shared().isMusicPlaying());
    // The review button sends its message and leaves the menu up, so the start button can be
    // tapped right after it.
    Tap(240, 40);  // review
    Tap(kStart.x, kStart.y);
    EXPECT_EQ(Sent("@openurl@"), (std::vector<std::string>{"self"}));
    Step();
    EXPECT_EQ(Pages().back(), "savedata");
    EXPECT_FALSE(eng::Audio::shared().isMusicPlaying()) << "the menu's end stops its music";
}

TEST_F(Options, MarksToggleWithTheClickBeforeTheChangeAndOkWritesTheFile) {
    CMainScene* menu = OpenDialog();
    auto* dialog = Dialog(menu);
    ASSERT_NE(dialog, nullptr);
    Settle();
    EXPECT_TRUE(dialog->GetMusicMark()->isVisible());
    EXPECT_TRUE(dialog->GetSoundMark()->isVisible());

    // Clears the click that opened the dialog, so the counts below begin with the first mark.
    eng::Audio::shared().reset();
    Tap(kSoundMark.x, kSoundMark.y);  // off: the click still sounds
    EXPECT_EQ(Played("click.wav"), 1);
    EXPECT_EQ(CGOptions::Instance().GetSoundFx(), 0);
    EXPECT_FALSE(dialog->GetSoundMark()->isVisible());
    Tap(kSoundMark.x, kSoundMark.y);  // on again: no click, it played before the change
    EXPECT_EQ(Played("click.wav"), 1);
    EXPECT_TRUE(dialog->GetSoundMark()->isVisible());

    Tap(kMusicMark.x, kMusicMark.y);
    EXPECT_EQ(CGOptions::Instance().GetMusic(), 0);
    EXPECT_FALSE(eng::Audio::shared().isMusicPlaying());
    Tap(kMusicMark.x, kMusicMark.y);
    EXPECT_TRUE(eng::Audio::shared().isMusicPlaying());
    EXPECT_EQ(eng::Audio::shared().currentMusic(), "startmusic.wav");
    // A third tap leaves the music off, so the file must show a changed value for music beside an
    // unchanged one for sound.
    Tap(kMusicMark.x, kMusicMark.y);

    EXPECT_EQ(File(), "") << "nothing is written before the dialog hides";
    Tap(kOk.x, kOk.y);
    Step(40);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(menu->GetDialog(), dialog) << "the hidden dialog stays until replaced";
    // Music is the first byte, sound the second. The length is passed because the text begins with
    // a zero byte and would otherwise come out empty.
    EXPECT_EQ(File(), std::string("\0\1", 2));
}

TEST_F(Options, ATouchWhileDroppingInTogglesAndIsClaimed) {
    CMainScene* menu = OpenDialog();
    // Five frames in, the panel is still moving. A mark already reacts then, but "ok" does not
    // close the dialog: it is still shown 60 frames later.
    Step(5);
    ASSERT_FALSE(Dialog(menu)->IsReady());
    Tap(kMusicMark.x, kMusicMark.y);
    EXPECT_EQ(CGOptions::Instance().GetMusic(), 0);
    Tap(kOk.x, kOk.y);  // the box claims it while dropping
    Step(60);
    EXPECT_TRUE(Dialog(menu)->IsShown());
}

// Options changed and then left without "ok" are written all the same.
TEST_F(Options, ChangedOptionsAreWrittenWhenTheDialogIsLeftWithoutOk) {
    struct Case {
        const char* how;
        void (*leave)(CMainScene*);
    } cases[] = {
        {"back key", [](CMainScene*) { eng::KeyDispatcher::shared().keyDown(4); }},
        {"menu key", [](CMainScene*) { eng::KeyDispatcher::shared().keyDown(82); }},
        {"scene ends", [](CMainScene* menu) { menu->OnContinue(nullptr); Step(); }},
        {"options again", [](CMainScene* menu) { menu->OnOptions(nullptr); }},
    };
    // Only the row that ends the scene runs a frame; in the others the file must be there as soon
    // as the key or menu call returns.
    for (const Case& c : cases) {
        // Without this the file of the row before could satisfy the check.
        std::remove(dir.File("options.dat").c_str());
        CMainScene* menu = OpenDialog();
        Settle();
        Tap(kSoundMark.x, kSoundMark.y);
        // The sound option keeps its value from row to row, so each tap flips it and the expected
        // byte is read anew. It is read before leaving, while the music byte stays 1.
        const char expected[2] = {1, static_cast<char>(CGOptions::Instance().GetSoundFx())};
        c.leave(menu);
        EXPECT_EQ(File(), std::string(expected, 2)) << c.how;
    }
    EXPECT_EQ(Sent("@cmd@").size(), 2u);
}

// The application may end on the quit command: the file is written before it goes out.
TEST_F(Options, TheQuitCommandFollowsTheWrite) {
    OpenDialog();
    Settle();
    Tap(kMusicMark.x, kMusicMark.y);
    // Removed after the change, so a file found later can only come from the key press.
    std::remove(dir.File("options.dat").c_str());
    bool written = false;
    // The listener looks at the file at the very moment the command is sent; a check after
    // keyDown() could not tell which came first.
    eng::MessageBox::shared().setListener([&](const std::string& title, const std::string&) {
        if (title == "@cmd@") written = !File().empty();
    });
    eng::KeyDispatcher::shared().keyDown(4);
    // The listener refers to local variables and must be gone before they are.
    eng::MessageBox::shared().setListener(nullptr);
    EXPECT_TRUE(written);
}

}  // namespace
