/*
 * Boots the game without a window and plays script commands on it. Boot checks the directories,
 * changes the working directory, installs the clock and calls the native entry, so it has to
 * succeed before any frame is run. Run then executes commands one by one; they step the director,
 * feed touches and keys, or match text the game has sent through the message-box listener. Two
 * members steer everything after that: m_exit, set by the game's exit message, and m_halt, set by
 * a failed picture, and both stop the frame loop. Finish plays the audit's closing walk on a copy
 * of the data directory.
 */
#include "HostRunner.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "Readable.h"
#include "app/NativeEntry.h"
#include "audit/LiveAudit.h"
#include "core/CGOptions.h"
#include "core/Design.h"
#include "datafile/TableFile.h"
#include "datafile/TableText.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"
#include "engine/MessageBox.h"
#include "engine/PurchaseManager.h"
#include "screens/FreeEdition.h"
#include "state/CGStorageData.h"
#include "util/Random48.h"
#include "util/WallClock.h"

namespace fs = std::filesystem;

namespace {

// The exit status of a run that cannot go on: a directory or file it needs cannot be used.
constexpr int kExitUnusable = 2;

// The host's clock: a fixed start that advances with the frames run.
struct FrameClock {
    // At 60 frames a second, 90 frames make elapsed about 1.5, so the clock reads start + 1. The
    // fraction is kept here and dropped only on reading, so short frames still add up to whole
    // seconds.
    long start = 0;
    double elapsed = 0;
};
// Kept at file level because the wall clock is handed a plain function, which carries no runner
// with it.
FrameClock g_clock;
long FrameClockNow() { return g_clock.start + static_cast<long>(std::floor(g_clock.elapsed)); }

// The text with line breaks written as \n.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Makes "assets" (where the entry resolves assets) name the asset directory: from its parent when
// it is called so, else from a directory of the host's holding a link to it.
bool EnterAssetRoot(const fs::path& assets, const fs::path& data, std::string& error) {
    std::error_code ec;
    // For /games/td/assets the root is /games/td, and "assets" resolves from there without a link.
    fs::path root = assets.parent_path();
    if (assets.filename() != "assets") {
        root = data / ".host-root";
        fs::create_directories(root, ec);
        // A link left by an earlier run is removed first, as creating one over an existing name
        // fails. Each of these calls resets ec, so the test below sees the link's result; if the
        // directory could not be made, the link fails too.
        fs::remove(root / "assets", ec);
        fs::create_directory_symlink(assets, root / "assets", ec);
        if (ec) {
            error = "cannot link the asset directory: " + ec.message();
            return false;
        }
    }
    if (chdir(root.c_str()) != 0) {
        error = "cannot enter " + root.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Whether a file can be made in the directory: one is created and removed again; false with the
// system's reason.
bool CanWriteIn(const fs::path& dir, std::string& why) {
    std::string probe = (dir / ".td-host-probe.XXXXXX").string();
    // mkostemp replaces the X's inside probe itself, so the string afterwards names the file that
    // was made and can be unlinked.
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Whether the packed table at path can be read and deciphered; false with the reason.
bool TableReadable(const fs::path& path, std::string& why) {
    auto bytes = eng::FileUtils::readPrefix(path.string(), kMaxTableFileBytes, &why);
    if (!bytes) return false;
    std::vector<unsigned char> data(bytes->begin(), bytes->end());
    // The text is dropped; only the reason matters. The result rests on why being empty, so the
    // caller must pass in an empty string.
    TableText(data, &why);
    return why.empty();
}

// Whether at least one of the packed tables in the asset directory can be read; false with the
// reason of the first that cannot: without its tables the game has nothing to play.
bool SomeTableReadable(const fs::path& assets, std::string& error) {
    const std::string ending = ".txt.cpt";
    std::string first;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(assets, ec)) {
        const std::string name = entry.path().filename().string();
        // "units.txt.cpt" has 13 characters and the ending 8, so the comparison starts at 5. The
        // size test comes first, or a short name would make the start position wrap around; a file
        // called just ".txt.cpt" is skipped as well.
        if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        // A fresh string for each file, so that one table's failure does not count against the
        // next.
        std::string why;
        if (TableReadable(entry.path(), why)) return true;
        if (first.empty()) first = name + ": " + why;
    }
    error = "none of the game's tables in " + assets.string() + " can be read (" +
            (first.empty() ? std::string("there is none") : first) + ")";
    return false;
}

// A directory path without its trailing separator.
fs::path DirectoryOf(const fs::path& dir) { return dir.has_filename() ? dir : dir.parent_path(); }

// Points the writable directory at `to`, and the open slot and the options where they stood in `from`.
void MoveFiles(const fs::path& from, const fs::path& to) {
    eng::FileUtils::shared().setWritableDirectory(to.string());
    CGStorageData& slot = CGStorageData::Instance();
    const fs::path slotPath = slot.GetPath();
    // Files that stand outside `from`, or that have no path yet, are left where they are. The slot
    // takes a full path, the options only a file name, after the writable directory has been
    // switched.
    if (!slotPath.empty() && slotPath.parent_path() == from) slot.SetFullFileName((to / slotPath.filename()).c_str());
    CGOptions& options = CGOptions::Instance();
    const fs::path optionsPath = options.GetPath();
    if (!optionsPath.empty() && optionsPath.parent_path() == from) options.SetFileName(optionsPath.filename());
}

// The per-user data directory of the host.
fs::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, else the path would become relative to the
    // working directory. The user id in the last fallback keeps users who share the temporary
    // directory apart.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "td-host";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/td-host";
    return fs::temp_directory_path() / ("td-host-" + std::to_string(getuid()));
}

}  // namespace

// The frame length is fixed for the whole run and needs fps to be at least 1, which the option
// parser ensures. Both listeners capture this, which is why the runner cannot be copied and the
// destructor has to clear them.
HostRunner::HostRunner(const HostOptions& options) : m_options(options), m_dt(1.0f / static_cast<float>(options.fps)) {
    eng::MessageBox::shared().setListener(
        [this](const std::string& title, const std::string& text) { OnMessage(title, text); });
    eng::FileUtils::shared().setNoticeListener([this](const std::string& notice) {
        if (m_quiet) return;  // the audit's walk prints nothing
        std::fprintf(stderr, "td-host: %s\n", notice.c_str());
        std::fflush(stderr);
    });
}

HostRunner::~HostRunner() {
    eng::MessageBox::shared().setListener(nullptr);
    eng::FileUtils::shared().setNoticeListener(nullptr);
    WallClock::SetSource(nullptr);
}

bool HostRunner::Boot(std::string& error) {
    std::error_code ec;
    // This path and the others below are made absolute before EnterAssetRoot changes the working
    // directory; a relative one would then point somewhere else.
    const fs::path assets = fs::absolute(m_options.assets.empty() ? TD_BUILT_ASSET_DIR : m_options.assets, ec);
    if (ec || !fs::is_directory(assets, ec)) {
        error = "no asset directory " + assets.string() + ": " + (ec ? ec.message() : "not a directory");
        return false;
    }
    // Checked before anything is created, so a wrong asset directory leaves no data or shots
    // directory behind.
    if (!SomeTableReadable(assets, error)) return false;
    const fs::path data = fs::absolute(m_options.data.empty() ? DefaultDataDir() : fs::path(m_options.data), ec);
    if (!ec) fs::create_directories(data, ec);
    if (ec || !fs::is_directory(data, ec)) {
        error = "cannot create the data directory " + data.string() + ": " + (ec ? ec.message() : "not a directory");
        return false;
    }
    // Set even without --shots, because a script's shot command still writes pictures, then into
    // the directory the host was started in.
    m_shotDir = fs::absolute(m_options.shots.empty() ? fs::path(".") : fs::path(m_options.shots), ec).string();
    if (!m_options.shots.empty()) {
        std::string why;
        fs::create_directories(m_shotDir, ec);
        if (ec || !fs::is_directory(m_shotDir, ec)) {
            error = "cannot create the shots directory " + m_shotDir + ": " + (ec ? ec.message() : "not a directory");
            return false;
        }
        // Creating a directory that already exists succeeds even when it is read-only, so only a
        // trial file shows that pictures can be stored.
        if (!CanWriteIn(m_shotDir, why)) {
            error = "cannot write into the shots directory " + m_shotDir + ": " + why;
            return false;
        }
    }
    if (!m_options.freeEdition.empty()) SetFreeEditionDir(fs::absolute(m_options.freeEdition, ec).string());
    if (!EnterAssetRoot(assets, data, error)) return false;
    eng::FileUtils::shared().setWritableDirectory(data.string());
    if (m_options.fixedTime) {
        // The clock is in place before the native entry runs, so time read during start-up is
        // already the fixed one.
        g_clock = {m_options.time, 0};
        WallClock::SetSource(&FrameClockNow);
    }
    Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    // Seeded after the native entry, so the sequence starts from this seed at the first frame,
    // whatever start-up did with the generator.
    if (m_options.seeded) Random48::Seed(m_options.seed);
    return true;
}

int HostRunner::RunFrames(int frames) {
    Frames(frames);
    return m_halt;
}

int HostRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        // Tested before each command: once the game has quit, the rest of the script is skipped
        // and the run counts as a success, even if an expect was still to come.
        if (m_exit) return 0;
        // Compared after the command, so the audit learns from the director's own counter whether
        // frames ran, not from the kind of command: "frames 0" runs none.
        const std::size_t frames = eng::Director::shared().frameCount();
        const bool met = Execute(c);
        // A halt goes before a failed expect and the audit, so the status of an unwritable picture
        // is the one returned.
        if (m_halt) return m_halt;
        if (!met) {
            std::fprintf(stderr, "td-host: line %d: expect failed: %s\n", c.line, c.text.c_str());
            return 1;
        }
        if (m_options.audit && !Report(Audit(eng::Director::shared().frameCount() != frames), c.line)) return 3;
    }
    return 0;
}

std::vector<std::string> HostRunner::Audit(bool ranFrames) {
    std::vector<std::string> findings = audit::CheckRegistrations();
    if (ranFrames)
        for (std::string& f : audit::CheckSceneChangeApplied()) findings.push_back(std::move(f));
    return findings;
}

// The conditions are tested left to right, so the walk is not played without --audit or after the
// game has quit.
int HostRunner::Finish() { return m_options.audit && !m_exit && !WalkOut() ? 3 : 0; }

bool HostRunner::Report(const std::vector<std::string>& findings, int line) {
    for (const std::string& f : findings) {
        if (line > 0)
            std::fprintf(stderr, "td-host: line %d: audit: %s\n", line, f.c_str());
        else
            std::fprintf(stderr, "td-host: audit at the end: %s\n", f.c_str());
    }
    return findings.empty();
}

bool HostRunner::WalkOut() {
    // The walk plays on a copy of the data directory, so that nothing it saves reaches the script's.
    const fs::path data = DirectoryOf(eng::FileUtils::shared().writableDirectory());
    std::string copy = (fs::temp_directory_path() / "td-host-walk.XXXXXX").string();
    std::error_code ec;
    if (!mkdtemp(copy.data())) {
        std::fprintf(stderr, "td-host: audit at the end: no copy of the data directory to walk on: %s\n",
                     std::strerror(errno));
        return false;
    }
    // Links are copied as links: the data directory may hold .host-root/assets, and following it
    // would copy the whole asset directory.
    fs::copy(data, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) std::fprintf(stderr, "td-host: audit at the end: the data directory copied in part: %s\n", ec.message().c_str());
    MoveFiles(data, copy);
    // While this is set OnMessage returns at once, so an exit command sent during the walk does
    // not set m_exit and cut the walk short.
    m_quiet = true;
    const bool answered = Report(audit::CheckAll([this](int n) { Frames(n); }), 0);
    m_quiet = false;
    // The paths go back to the script's directory before the copy is deleted, so nothing open
    // still points into it.
    MoveFiles(copy, data);
    fs::remove_all(copy, ec);
    return answered && !ec;
}

void HostRunner::OnMessage(const std::string& title, const std::string& text) {
    if (m_quiet) return;
    const std::string line = title + "\t" + OneLine(text);
    std::printf("%s\n", m_options.readable ? ReadableMessage(title, text).c_str() : line.c_str());
    std::fflush(stdout);
    // The tab form is kept even with --readable, so a script's expect lines match the same text in
    // both modes.
    m_lines.Add(line);
    if (title == "@cmd@" && text == "exit") m_exit = true;
}

bool HostRunner::Execute(const ScriptCommand& c) {
    eng::Application* app = eng::Application::shared();
    switch (c.kind) {
        case ScriptCommand::Frames: Frames(static_cast<long>(c.number)); break;
        // Rounded to the nearest frame: at 60 frames a second, 0.5 seconds are 30 frames and 0.01
        // seconds (0.6 of a frame) are one.
        case ScriptCommand::Wait: Frames(std::lround(c.number * m_options.fps)); break;
        case ScriptCommand::Tap: m_driver.tap({c.x, c.y}); break;
        case ScriptCommand::Down:
            m_touches[c.id] = {c.x, c.y};
            m_driver.began(c.id, {c.x, c.y});
            break;
        case ScriptCommand::Move:
            m_touches[c.id] = {c.x, c.y};
            m_driver.moved(c.id, {c.x, c.y});
            break;
        case ScriptCommand::Up:
            m_touches.erase(c.id);
            m_driver.ended(c.id, {c.x, c.y});
            break;
        case ScriptCommand::Cancel:
            // The command carries no point, so the finger's last one is used; it must be read
            // before the erase. A finger that was never down gets a default point.
            m_driver.cancelled(c.id, m_touches[c.id]);
            m_touches.erase(c.id);
            break;
        case ScriptCommand::KeyBack: eng::KeyDispatcher::shared().keyDown(eng::KeyBack); break;
        case ScriptCommand::KeyMenu: eng::KeyDispatcher::shared().keyDown(eng::KeyMenu); break;
        case ScriptCommand::Background:
            if (app) app->enteredBackground();
            break;
        case ScriptCommand::Foreground:
            if (app) app->willEnterForeground();
            break;
        case ScriptCommand::Surface: Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)); break;
        case ScriptCommand::Purchase: eng::PurchaseManager::shared().deliver(c.text, c.result); break;
        case ScriptCommand::Expect: return Expect(c.text);
        case ScriptCommand::Shot: Shot(c.text); break;
        case ScriptCommand::Say:
            if (m_options.readable) {
                std::printf("%s\n", c.text.c_str());
                std::fflush(stdout);
            }
            break;
    }
    return true;
}

void HostRunner::Frames(long count) {
    for (long i = 0; i < count && !m_exit && !m_halt; ++i) {
        eng::Director::shared().step(m_dt);
        g_clock.elapsed += m_dt;
        // m_frame advances only while pictures are on and the walk is not playing, as the tests
        // before it cut the expression short. With an interval of 10 the first picture is
        // frame-000010. The interval must not be zero; the option parser demands at least 1.
        if (!m_options.shots.empty() && !m_quiet && ++m_frame % m_options.every == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%06ld", m_frame);
            Shot(name);
        }
    }
}

void HostRunner::Shot(const std::string& name) {
    std::string why;
    if (m_shooter.capture((fs::path(m_shotDir) / (name + ".png")).string(), why)) return;
    std::fprintf(stderr, "td-host: shot %s: %s\n", name.c_str(), why.c_str());
    // Ends the Frames loop before its next step, and Run after the current command.
    m_halt = kExitUnusable;
}

bool HostRunner::Expect(const std::string& text) { return m_lines.Expect(text); }
