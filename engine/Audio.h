// The audio module, headless: every call is recorded with its arguments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

/// Sound effects and background music; records calls and tracks the music state.
class Audio {
public:
    /// One recorded call: the operation ("preloadEffect", "playEffect", "playMusic", "stopMusic",
    /// "pauseMusic", "resumeMusic", "shutdown"), its file name and its loop flag.
    struct Call {
        std::string op;
        std::string file;
        bool loop = false;
        bool operator==(const Call& o) const { return op == o.op && file == o.file && loop == o.loop; }
    };

    /// The engine's audio module; it lives for the whole process.
    static Audio& shared();

    /// Loads an effect ahead of its first play.
    void preloadEffect(const std::string& file);
    /// Plays an effect; returns its id (1, 2, … in order).
    unsigned playEffect(const std::string& file, bool loop = false);
    /// Starts background music (the previous music stops).
    void playMusic(const std::string& file, bool loop = true);
    /// Stop, pause and resume the background music.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Ends the module: the music stops.
    void shutdown();

    /// The music file last started (empty when none).
    const std::string& currentMusic() const { return music_; }
    /// Whether the music plays now (started, not stopped or paused).
    bool isMusicPlaying() const { return playing_; }
    /// Every call so far, oldest first.
    const std::vector<Call>& calls() const { return calls_; }
    /// Forgets the calls and the music state.
    void reset() { *this = Audio(); }

private:
    void record(const char* op, const std::string& file = {}, bool loop = false);

    std::vector<Call> calls_;
    std::string music_;
    bool playing_ = false;
    unsigned effects_ = 0;
};

}  // namespace eng
