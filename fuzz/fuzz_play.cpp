// Random play: boots the game through its native entry on the built data set, in a fresh writable
// directory, and plays the bytes as frames, touches, keys and platform events. The process must
// survive, every slot or options file the game leaves behind must load, and after every operation
// the liveness audit must hold (what is registered belongs to the stage, no scene outlives its
// frame); at the end the game must still answer: a walk of back keys and boxes reaches the main
// menu or the exit.
//
// Byte code. Each operation is one byte (its value modulo 16) followed by its argument bytes; a
// missing argument reads as 0. Input between two frame operations happens inside one frame.
//   0  frame            one frame of 1/60 s
//   1  frames N         N % 64 + 1 frames
//   2  tap P            finger 0 down and up at point P
//   3  down F P         finger F % 3 goes down at P
//   4  move F P         finger F % 3 moves to P
//   5  up F P           finger F % 3 lifts at P
//   6  cancel F         finger F % 3 is cancelled where it is
//   7  back             the back key
//   8  menu             the menu key
//   9  background       the application goes to the background
//  10  foreground       the application comes back
//  11  surface          the drawing surface is re-created (the native entry again)
//  12  purchase R       the platform answers the last purchase asked for (or "freegold" when none)
//                       with result R % 3 (0 success)
//  13  drag F P Q       finger F % 3 down at P, moves half way and to Q, and lifts at Q
//  14  clock N          the wall clock jumps N × 2^24 seconds forward (N = 255: to the far future)
//  15  wait N           N % 16 + 1 seconds of frames
// A point P is one byte: below 160 the centre of cell (P % 16, P / 16) of a 16 × 10 grid of
// 30 × 32 design points over the screen, origin bottom left; from 160 on the centre of menu item
// (P − 160) modulo the number of visible, enabled items of the running scene, in tree order.
// At most kMaxFrames frames run per input; the rest of the input is ignored. fuzz/play_seeds.py
// writes the seeds from readable scripts; FUZZ_PLAY_TRACE=1 prints the commands the game sends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/CSceneMgr.h"
#include "app/NativeEntry.h"
#include "audit/LiveAudit.h"
#include "core/CFrameMgr.h"
#include "core/CGOptions.h"
#include "core/CSpeedMgr.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/MessageBox.h"
#include "engine/PurchaseManager.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "player/Finger.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/Random48.h"
#include "util/WallClock.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFrames = 30000;  // the campaign seed reaches battle 3 at about 25,000 and stops in it
constexpr int kFingers = 3;
constexpr float kDt = 1.0f / 60;
constexpr long kStartTime = 1700000000;
const char* const kSlots[] = {"Save1.dat", "Save2.dat", "Save3.dat"};

// The game's clock: a fixed start, advanced by the frames and by clock jumps.
struct PlayClock {
    long start = kStartTime;
    double elapsed = 0;
};
PlayClock g_clock;
long PlayClockNow() { return g_clock.start + static_cast<long>(g_clock.elapsed); }

// The process's writable directory: emptied before every input, removed at exit.
class DataDirectory {
public:
    DataDirectory() {
        std::string name = (fs::temp_directory_path() / "fuzz_play.XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        path_ = name;
    }
    ~DataDirectory() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    void Empty() const {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const DataDirectory& Data() {
    static const DataDirectory dir;
    return dir;
}
const fs::path& DataDir() { return Data().path(); }

class Player {
public:
    Player(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    void Run() {
        Boot();
        while (at_ < size_ && frames_ < kMaxFrames) {
            const uint8_t op = Next();
            const int framesBefore = frames_;
            Play(op);
            Audit(audit::CheckRegistrations(), op);
            if (frames_ != framesBefore) Audit(audit::CheckSceneChangeApplied(), op);
        }
        CheckFiles();
        Audit(audit::CheckAll([this](int n) { Frames(n, true); }), -1);
    }

private:
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

    // A fresh start of the application: the first input launches the process's router; later
    // ones reset the engine and the game state it built, then enter the native entry again.
    static void Boot() {
        static bool launched = false;
        g_clock = PlayClock();
        Data().Empty();
        // The reset drops what process singletons put into the engine once: the store's purchase
        // listener and the frame manager's sheets come back below.
        eng::PurchaseListener* store = eng::PurchaseManager::shared().listener();
        eng::Director::shared().reset();
        if (store) eng::PurchaseManager::shared().registerListener(store);
        eng::FileUtils::shared().setWritableDirectory(DataDir().string());
        if (!launched) {
            const fs::path assets(TD_TEST_ASSET_DIR);
            if (!fs::exists(assets / "worldmap.txt.cpt") || chdir(assets.parent_path().c_str()) != 0) {
                std::fprintf(stderr, "fuzz_play: no built data set in %s\n", assets.c_str());
                std::abort();
            }
            WallClock::SetSource(&PlayClockNow);
            launched = true;
        } else {
            CGStorageData::Instance().Reset();
            CGStorageData::Instance().SetFullFileName("");
            CGData::Instance().Reset();
            CGOptions::Instance().SetFileName("options.dat");
            CGOptions::Instance().Load();
            CSceneMgr::Instance().SetRunFlag(true);
            CSceneMgr::Instance().Resume();
            CSpeedMgr::Instance().SetAcc(1.0f);
            const CFrameMgr sheets;  // adds the sheets to the engine's frame cache again
        }
        if (std::getenv("FUZZ_PLAY_TRACE"))
            eng::MessageBox::shared().setListener([](const std::string& title, const std::string& text) {
                std::fprintf(stderr, "%s\t%s\n", title.c_str(), text.c_str());
            });
        Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 320);
        Random48::Seed(1);
    }

    void Play(uint8_t op) {
        eng::Application* app = eng::Application::shared();
        switch (op % 16) {
            case 0: Frames(1); break;
            case 1: Frames(Next() % 64 + 1); break;
            case 2: fingers_[0].Tap(PointOf(Next())); break;
            case 3: { player::Finger& f = fingers_[Next() % kFingers]; f.Down(PointOf(Next())); break; }
            case 4: { player::Finger& f = fingers_[Next() % kFingers]; f.Move(PointOf(Next())); break; }
            case 5: { player::Finger& f = fingers_[Next() % kFingers]; f.Up(PointOf(Next())); break; }
            case 6: fingers_[Next() % kFingers].Cancel(); break;
            case 7: eng::KeyDispatcher::shared().keyDown(eng::KeyBack); break;
            case 8: eng::KeyDispatcher::shared().keyDown(eng::KeyMenu); break;
            case 9: if (app) app->enteredBackground(); break;
            case 10: if (app) app->willEnterForeground(); break;
            case 11: Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 320); break;
            case 12: Purchase(Next() % 3); break;
            case 13: Drag(); break;
            case 14: Jump(Next()); break;
            case 15: Frames((Next() % 16 + 1) * 60); break;
        }
    }

    // Any finding aborts, naming the operation after which it was found (-1: the final walk).
    void Audit(const std::vector<std::string>& findings, int op) const {
        if (findings.empty()) return;
        for (const std::string& f : findings) std::fprintf(stderr, "fuzz_play: %s\n", f.c_str());
        std::fprintf(stderr, "fuzz_play: after operation %d at byte %zu, frame %d\n", op, at_, frames_);
        std::abort();
    }

    // Runs n frames; the final walk's frames are not counted against kMaxFrames.
    void Frames(int n, bool walking = false) {
        for (int i = 0; i < n && (walking || frames_ < kMaxFrames); ++i, ++frames_) {
            eng::Director::shared().step(kDt);
            g_clock.elapsed += kDt;
        }
    }

    // A finger goes down at one point, moves half way and on to another, and lifts there.
    void Drag() {
        player::Finger& finger = fingers_[Next() % kFingers];
        const eng::Point from = PointOf(Next()), to = PointOf(Next());
        finger.Down(from);
        finger.Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        finger.Move(to);
        finger.Up(to);
    }

    static void Purchase(int result) {
        eng::PurchaseManager& store = eng::PurchaseManager::shared();
        const std::string product = store.requests().empty() ? "freegold" : store.requests().back();
        store.deliver(product, result);
    }

    static void Jump(uint8_t n) {
        if (n == 255) g_clock.start = 0x7fffffffL - static_cast<long>(g_clock.elapsed) - 60;
        else g_clock.start += static_cast<long>(n) << 24;
    }

    static eng::Point PointOf(uint8_t p) {
        if (p >= 160) {
            const std::vector<eng::MenuItem*> items = audit::MenuItemsUnder(eng::Director::shared().runningScene());
            if (!items.empty()) return player::CentreOf(*items[(p - 160) % items.size()]);
            p = static_cast<uint8_t>(p - 160);
        }
        return {static_cast<float>(p % 16 * 30 + 15), static_cast<float>(p / 16 * 32 + 16)};
    }

    // Every slot and options file left in the writable directory loads.
    static void CheckFiles() {
        for (const char* name : kSlots) {
            const fs::path path = DataDir() / name;
            if (!fs::exists(path)) continue;
            CGStorageData slot;
            slot.SetFullFileName(path.c_str());
            if (!slot.Load()) {
                std::fprintf(stderr, "fuzz_play: %s does not load\n", name);
                std::abort();
            }
        }
        if (fs::exists(DataDir() / "options.dat") && !CGOptions::Instance().Load()) {
            std::fprintf(stderr, "fuzz_play: options.dat does not load\n");
            std::abort();
        }
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    int frames_ = 0;
    player::Finger fingers_[kFingers] = {player::Finger(0), player::Finger(1), player::Finger(2)};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Player(data, size).Run();
    return 0;
}
