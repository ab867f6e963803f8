/*
 * Stands in for sound output by logging each call and keeping just enough state to tell which
 * music was started and whether it is playing. Each operation goes through record, which bounds
 * the log while the total keeps counting.
 */
#include "engine/Audio.h"

namespace eng {

Audio& Audio::shared() {
    static Audio* audio = new Audio;
    return *audio;
}

// The oldest half goes once twice the window is held, so a call costs amortised constant time.
void Audio::record(const char* op, const std::string& file, bool loop) {
    // At 2048 held calls the oldest 1024 go, so 1025 remain after the new one is added.
    if (calls_.size() >= 2 * kRecentCalls) calls_.erase(calls_.begin(), calls_.begin() + kRecentCalls);
    calls_.push_back({op, file, loop});
    ++count_;
}

std::size_t Audio::timesPlayed(const std::string& file) const {
    const auto found = played_.find(file);
    return found == played_.end() ? 0 : found->second;
}

void Audio::preloadEffect(const std::string& file) { record("preloadEffect", file); }

unsigned Audio::playEffect(const std::string& file, bool loop) {
    record("playEffect", file, loop);
    // Only plays are counted here; preloading a file does not add to its total.
    ++played_[file];
    return ++effects_;
}

void Audio::playMusic(const std::string& file, bool loop) {
    record("playMusic", file, loop);
    music_ = file;
    playing_ = true;
}

void Audio::stopMusic() {
    record("stopMusic");
    playing_ = false;
}

void Audio::pauseMusic() {
    record("pauseMusic");
    playing_ = false;
}

void Audio::resumeMusic() {
    record("resumeMusic");
    // With no music ever started, the call is recorded but nothing plays.
    if (!music_.empty()) playing_ = true;
}

void Audio::shutdown() {
    record("shutdown");
    playing_ = false;
}

}  // namespace eng
