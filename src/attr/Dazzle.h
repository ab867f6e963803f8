// A timed effect with a chance and no strength (the freeze).
#pragma once

#include <string>

class CRecord;

struct Dazzle {
    int prob = 0;    // chance in percent
    float time = 0;  // duration in seconds

    Dazzle() = default;
    // An effect of the given chance and duration.
    Dazzle(int p, float t) : prob(p), time(t) {}

    // Reads prob under key + "_prob" and time under key + "_time".
    void Load(const CRecord& record, const std::string& key);

    // Adds the chances; the longer time wins.
    Dazzle& operator+=(const Dazzle& o) {
        prob += o.prob;
        if (o.time > time) time = o.time;
        return *this;
    }
    // A copy with the other effect combined in.
    Dazzle operator+(const Dazzle& o) const { return Dazzle(*this) += o; }
};
