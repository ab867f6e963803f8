// The audio module, headless: its calls are recorded with their arguments, the recent ones in full
// and all of them as counts, so that a long session keeps a record of bounded size.
#pragma once

#include <cstddef>
#include <map>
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
    /// At least this many of the latest calls are kept in full (at most twice as many).
    static constexpr std::size_t kRecentCalls = 1024;
    /// The recent calls, oldest first: every call since the reset while there were at most
    /// kRecentCalls, else at least the latest kRecentCalls of them.
    const std::vector<Call>& calls() const { return calls_; }
    /// The number of calls since the reset, whether still kept in full or not.
    std::size_t callCount() const { return count_; }
    /// How often an effect file has been played since the reset.
    std::size_t timesPlayed(const std::string& file) const;
    /// Forgets the calls, the counts and the music state.
    void reset() { *this = Audio(); }

private:
    void record(const char* op, const std::string& file = {}, bool loop = false);

    std::vector<Call> calls_;
    std::size_t count_ = 0;
    std::map<std::string, std::size_t> played_;
    std::string music_;
    bool playing_ = false;
    unsigned effects_ = 0;
};

}  // namespace eng
