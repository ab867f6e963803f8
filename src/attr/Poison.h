// A timed effect with a chance and a strength (the slow and the burn).
#pragma once

#include <string>

class CRecord;

struct Poison {
    int prob = 0;     // chance in percent per hit
    float time = 0;   // duration in seconds
    int value = 0;    // strength

    Poison() = default;
    // An effect of the given chance, duration and strength.
    Poison(int p, float t, int v) : prob(p), time(t), value(v) {}

    // Reads prob under key + "_prob", time under key + "_time" and value under key.
    void Load(const CRecord& record, const std::string& key);

    // Adds the chances; the longer time and the strength of larger magnitude win.
    Poison& operator+=(const Poison& o) {
        prob += o.prob;
        if (o.time > time) time = o.time;
        if (Magnitude(value) < Magnitude(o.value)) value = o.value;
        return *this;
    }
    // A copy with the other effect combined in.
    Poison operator+(const Poison& o) const { return Poison(*this) += o; }

private:
    static long long Magnitude(int v) { return v < 0 ? -static_cast<long long>(v) : v; }
};
