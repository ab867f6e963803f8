#include "engine/Audio.h"

namespace eng {

Audio& Audio::shared() {
    static Audio* audio = new Audio;
    return *audio;
}

void Audio::record(const char* op, const std::string& file, bool loop) { calls_.push_back({op, file, loop}); }

void Audio::preloadEffect(const std::string& file) { record("preloadEffect", file); }

unsigned Audio::playEffect(const std::string& file, bool loop) {
    record("playEffect", file, loop);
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
    if (!music_.empty()) playing_ = true;
}

void Audio::shutdown() {
    record("shutdown");
    playing_ = false;
}

}  // namespace eng
