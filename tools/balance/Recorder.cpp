#include "Recorder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostRunner.h"
#include "Script.h"
#include "app/CSceneMgr.h"
#include "battlescene/CBattleScene.h"
#include "player/BalancePlayer.h"
#include "screens/CMapScene.h"
#include "ui/CMenuItemFrame.h"
#include "util/AtomicFile.h"

namespace {

constexpr int kSecond = 60;                      // frames
const eng::Point kCarouselPoint{240, 165};       // on the map pictures
constexpr int kMostCarouselDrags = 8;
const eng::Point kResultOk{240, 82};              // the result box's single button
constexpr size_t kTitleWidth = 97;                // a section title's line, dashes filling it

// A coordinate as a script line writes it: whole numbers bare, else digits enough to read back the same float.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    if (std::strtof(text, nullptr) != v) std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}
std::string PointText(eng::Point p) { return Number(p.x) + " " + Number(p.y); }

class ScriptHands;

// A finger whose touches are the host's script lines, run in the host and written down.
class ScriptFinger : public player::Finger {
public:
    explicit ScriptFinger(ScriptHands& hands) : m_hands(hands) {}

protected:
    void Send(Phase phase, eng::Point p) override;
    void SendTap(eng::Point p) override;

private:
    ScriptHands& m_hands;
};

// Hands that run every frame and touch in the host, as the script line for it would, and write the
// lines down; frames in a row become one "frames N" line.
class ScriptHands : public balance::Hands {
public:
    explicit ScriptHands(HostRunner& runner) : m_runner(runner), m_finger(*this) {}

    void Frames(int n) override {
        m_runner.RunFrames(n);
        m_frames += n;
    }
    player::Finger& GetFinger() override { return m_finger; }
    void Note(const std::string& remark) override { Write("# " + remark); }

    // Runs a script line in the host and writes it down; a bad line or an unmet expect is a failure.
    void Line(const std::string& line) {
        Flush();
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!ParseScript(line, commands, error)) {
            Fail(error);
        } else if (m_runner.Run(commands) != 0) {
            Fail("not met: " + line);
        }
        m_text += line + "\n";
    }
    // Writes a line that runs nothing: a comment or a blank.
    void Write(const std::string& line) {
        Flush();
        m_text += line + "\n";
    }
    // Says why on stderr; false.
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "balance: %s\n", why.c_str());
        m_failed = true;
        return false;
    }
    bool Failed() const { return m_failed; }
    const std::string& Text() {
        Flush();
        return m_text;
    }

private:
    void Flush() {
        if (m_frames) m_text += "frames " + std::to_string(m_frames) + "\n";
        m_frames = 0;
    }

    HostRunner& m_runner;
    ScriptFinger m_finger;
    long m_frames = 0;
    std::string m_text;
    bool m_failed = false;
};

void ScriptFinger::Send(Phase phase, eng::Point p) {
    switch (phase) {
        case Phase::kDown: m_hands.Line("down " + PointText(p)); break;
        case Phase::kMove: m_hands.Line("move " + PointText(p)); break;
        case Phase::kUp: m_hands.Line("up " + PointText(p)); break;
        case Phase::kCancel: m_hands.Line("cancel"); break;  // where the finger last was
    }
}

void ScriptFinger::SendTap(eng::Point p) { m_hands.Line("tap " + PointText(p)); }

template <class T>
T* Current() {
    return dynamic_cast<T*>(CSceneMgr::Instance().GetCurScene());
}

// From the world map to battle N at Normal in classic mode: the carousel dragged a map at a time.
bool EnterBattle(ScriptHands& hands, int battle) {
    auto* map = Current<CMapScene>();
    if (!map) return hands.Fail("not on the world map");
    for (int i = 0; i < kMostCarouselDrags && map->GetCurrentIndex() != battle - 1; ++i) {
        const float spacing = map->GetSlotPosition(CMapScene::kCentreSlot + 1).x -
                              map->GetSlotPosition(CMapScene::kCentreSlot).x;
        const bool toLeft = map->GetCurrentIndex() < battle - 1;
        const eng::Point to{kCarouselPoint.x + (toLeft ? -spacing : spacing), kCarouselPoint.y};
        hands.Note(std::string("the carousel a map to the ") + (toLeft ? "left" : "right"));
        hands.GetFinger().Drag(kCarouselPoint, to);
        hands.Frames(1);
    }
    if (map->GetCurrentIndex() != battle - 1)
        return hands.Fail("the carousel does not show battle " + std::to_string(battle));
    hands.Note("classic");
    hands.GetFinger().TapNode(map->GetClassicButton());
    hands.Frames(kSecond);
    hands.Line("expect @analytics_page@\\tbattle");
    return !hands.Failed() && Current<CBattleScene>();
}

// Battle N won, its event expected, the result box's "ok" back to the world map.
bool WinBattle(ScriptHands& hands, balance::Player& player, int battle) {
    const std::string number = std::to_string(battle);
    hands.Write("");
    std::string title = "# --- Battle " + number + " at Normal, classic, as the balance player won it ";
    title.resize(kTitleWidth, '-');
    hands.Write(title);
    hands.Line("say Battle " + number + " at Normal: soldiers dragged beside the road, nearest the exit first, and");
    hands.Line("say upgraded through their pop-ups as the money comes; the learned spells cast on the leading enemy");
    if (!EnterBattle(hands, battle)) return false;
    const balance::Round round{battle, 0, Globaldef::BATTLEMODE_CLASSIC, balance::Style::kFull};
    const balance::Outcome out = player.PlayShownBattle(round);
    if (!out.ended || !out.won) return hands.Fail("not won: " + balance::TableLine(&out));
    // The lives left are not expected: a play with another clock may keep a few more or fewer.
    hands.Line("expect @analytics_event@\\tbattle,classic,battle=" + number + "|level=0|wave=" +
               std::to_string(out.waves) + "|life=");
    hands.Frames(kSecond);
    auto* scene = Current<CBattleScene>();
    if (!scene || !scene->GetResultBox()) return hands.Fail("no result box");
    hands.Note("the result box's \"ok\"");
    hands.GetFinger().Tap(kResultOk);
    hands.Frames(kSecond);
    hands.Line("expect @analytics_page@\\tmap");
    return !hands.Failed();
}

// Writes the recorded lines as the whole file; false with the reason on stderr.
bool Save(const std::string& file, const std::string& text) {
    std::string why;
    if (WriteFileAtomic(file, text.data(), text.size(), &why)) return true;
    std::fprintf(stderr, "balance: cannot write %s: %s\n", file.c_str(), why.c_str());
    return false;
}

bool ReadScript(const std::string& file, std::vector<ScriptCommand>& commands) {
    std::string error;
    if (ReadScriptFile(file, commands, error)) return true;
    std::fprintf(stderr, "balance: %s\n", error.c_str());
    return false;
}

}  // namespace

int RecordCampaign(const RecordRequest& request) {
    std::vector<ScriptCommand> commands;
    if (!ReadScript(request.script, commands)) return 1;
    char dir[] = "/tmp/td-record.XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    HostOptions options;
    options.data = dir;
    options.fixedTime = true;
    options.time = request.time;
    int code = 1;
    {
        HostRunner runner(options);
        std::string error;
        if (!runner.Boot(error)) {
            std::fprintf(stderr, "balance: %s\n", error.c_str());
        } else if (runner.Run(commands) != 0) {
            std::fprintf(stderr, "balance: the script %s failed\n", request.script.c_str());
        } else {
            ScriptHands hands(runner);
            balance::Player player(1, &hands);
            bool won = true;
            for (int battle = request.first; battle <= request.last && won; ++battle)
                won = WinBattle(hands, player, battle);
            code = won && Save(request.out, hands.Text()) ? 0 : 1;
        }
    }
    std::filesystem::remove_all(dir);
    return code;
}
