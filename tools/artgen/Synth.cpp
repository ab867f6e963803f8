/*
 * Reads sound descriptions and turns them into 16-bit samples. Load parses one entry per line;
 * Render sends an entry with the wave "tune" to Tune, which plays its notes in turn, and others to
 * Tone, which glides from one frequency to another. Both multiply the wave by an envelope that
 * starts from zero, so that a sound or note begins without a click.
 */
#include "Synth.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
constexpr float kTwoPi = 6.2831853f;

// A deterministic noise source, so that every run writes the same files.
float Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits of the state, scaled to the range from -1 up to just below 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}

float Wave(const std::string& wave, float phase, uint32_t& noise) {
    if (wave == "square") return std::fmod(phase, kTwoPi) < kTwoPi / 2 ? 0.6f : -0.6f;
    if (wave == "noise") return Noise(noise);
    return std::sin(phase);
}
}  // namespace

bool Synth::Load(const std::string& path, std::vector<SoundEntry>& sounds, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        SoundEntry s;
        if (!(words >> s.file >> s.seconds >> s.wave >> s.fromHz >> s.toHz)) {
            error = path + ": bad line: " + line;
            return false;
        }
        // Reading stops at the first word that is not a number, and a line without notes is
        // accepted.
        for (float note; words >> note;) s.notes.push_back(note);
        sounds.push_back(s);
    }
    return true;
}

std::vector<int16_t> Synth::Render(const SoundEntry& sound) { return sound.wave == "tune" ? Tune(sound) : Tone(sound); }

std::vector<int16_t> Synth::Tone(const SoundEntry& s) {
    const int count = static_cast<int>(s.seconds * kSampleRate);
    std::vector<int16_t> samples(count);
    float phase = 0;
    uint32_t noise = 12345;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / count;
        float hz = s.fromHz + (s.toHz - s.fromHz) * t;
        // The phase is summed sample by sample, so a gliding frequency bends the wave without a
        // jump.
        phase += kTwoPi * hz / kSampleRate;
        float envelope = std::min(1.0f, i / 80.0f) * std::pow(1.0f - t, 1.5f);
        // Noise is swelled by a sine at the current frequency, with a factor between 0 and 1.
        float value = s.wave == "noise" ? Wave("noise", phase, noise) * (0.5f + 0.5f * std::sin(phase))
                                        : Wave(s.wave, phase, noise);
        samples[i] = static_cast<int16_t>(value * envelope * 20000);
    }
    return samples;
}

std::vector<int16_t> Synth::Tune(const SoundEntry& s) {
    const int count = static_cast<int>(s.seconds * kSampleRate);
    std::vector<int16_t> samples(count);
    if (s.notes.empty()) return samples;
    const int perNote = count / static_cast<int>(s.notes.size());
    for (int i = 0; i < count; ++i) {
        // Samples left over by the division stay on the last note: 100 samples and 3 notes give 33
        // each, and sample 99 would otherwise ask for index 3.
        size_t note = std::min(s.notes.size() - 1, static_cast<size_t>(i / perNote));
        float local = static_cast<float>(i % perNote) / perNote;
        float envelope = std::min(1.0f, (i % perNote) / 100.0f) * (1.0f - local);
        float t = static_cast<float>(i) / kSampleRate;
        float value = std::sin(kTwoPi * s.notes[note] * t) + 0.3f * std::sin(kTwoPi * s.notes[note] * 2 * t);
        // The overtone can lift the sum towards 1.3, so peaks stay below 11700, well within 16
        // bits.
        samples[i] = static_cast<int16_t>(value * envelope * 9000);
    }
    return samples;
}
