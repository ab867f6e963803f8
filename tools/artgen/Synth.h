/*
 * Describes a sound and declares the steps that take it from a text line to samples.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One sound of assets/source/sounds.txt and the samples it makes.
struct SoundEntry {
    std::string file;
    float seconds = 0;
    // "square" and "noise" have shapes of their own, "tune" selects the notes, and any other word
    // gives a sine.
    std::string wave;
    // Tone glides from the first frequency to the second over the sound's length; Tune ignores
    // both.
    float fromHz = 0, toHz = 0;
    std::vector<float> notes;  // for "tune"
};

class Synth {
public:
    static constexpr int kSampleRate = 22050;
    static bool Load(const std::string& path, std::vector<SoundEntry>& sounds, std::string& error);
    static std::vector<int16_t> Render(const SoundEntry& sound);

private:
    static std::vector<int16_t> Tone(const SoundEntry& sound);
    static std::vector<int16_t> Tune(const SoundEntry& sound);
};
