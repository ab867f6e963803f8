// Drives the game headless: boots it through the native entry, runs frames and script commands.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "PrintedLines.h"
#include "Script.h"
#include "engine/FrameShot.h"
#include "engine/Geometry.h"
#include "engine/TouchDriver.h"

class HostRunner {
public:
    explicit HostRunner(const HostOptions& options);
    // Stops printing the message-box calls.
    ~HostRunner();
    HostRunner(const HostRunner&) = delete;
    HostRunner& operator=(const HostRunner&) = delete;

    // Prepares the directories and the clock and calls the native entry; false with error on failure.
    bool Boot(std::string& error);
    // Runs the commands in order: 0 at the end or after the exit command, 1 on a failed expect,
    // 2 after a picture that could not be written (nothing runs after it), 3 on an audit finding
    // (with --audit) after a command.
    int Run(const std::vector<ScriptCommand>& commands);
    // The end of the script: with --audit, unless the game quit, the walk out; 0, or 3 on a finding.
    int Finish();
    // Whether the game has sent its exit command.
    bool Exited() const { return m_exit; }
    // Runs frames until done or the exit command: 0, or 2 after a picture that could not be written.
    int RunFrames(int frames);

private:
    // Prints one message-box call as a line and notes the exit command.
    void OnMessage(const std::string& title, const std::string& text);
    // Runs one command; false when an expect fails.
    bool Execute(const ScriptCommand& command);
    // Runs frames of the fixed dt, stopping early after the exit command.
    void Frames(long count);
    // Writes the running scene as NAME.png in the shots directory; a failure is said on stderr and
    // halts the run.
    void Shot(const std::string& name);
    // Whether a line printed since the previous expect starts with the text; starts a new window.
    bool Expect(const std::string& text);
    // The audit's findings after a command; after one that ran frames, the scene-change check too.
    static std::vector<std::string> Audit(bool ranFrames);
    // Says each finding on stderr after the line; true when there were none.
    static bool Report(const std::vector<std::string>& findings, int line);
    // The walk out at the end of the script, silent and leaving the data directory as it was;
    // true when the game answered.
    bool WalkOut();

    HostOptions m_options;
    float m_dt;
    PrintedLines m_lines;
    bool m_exit = false;
    int m_halt = 0;                       // non-zero: the run stopped with this exit status
    bool m_quiet = false;                 // during the audit's walk: nothing printed, no shots
    eng::TouchDriver m_driver;
    std::map<int, eng::Point> m_touches;  // the last point of each finger
    std::string m_shotDir;                // absolute; where pictures go
    long m_frame = 0;                     // frames run so far
    eng::FrameShot m_shooter;
};
