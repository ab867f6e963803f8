// A scripted 48-bit generator; restores lrand48 when it goes.
#pragma once

#include <deque>
#include <initializer_list>

#include "util/Random48.h"

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<long> draws) {
        Queue().assign(draws);
        Drawn() = 0;
        Random48::SetSource(&Next);
    }
    ~ScriptedRandom() { Random48::SetSource(nullptr); }
    // How many numbers were drawn so far.
    int drawn() const { return Drawn(); }
    // How many scripted numbers are left.
    size_t left() const { return Queue().size(); }

private:
    static std::deque<long>& Queue() {
        static std::deque<long> q;
        return q;
    }
    static int& Drawn() {
        static int n = 0;
        return n;
    }
    static long Next() {
        ++Drawn();
        if (Queue().empty()) return 0;
        const long v = Queue().front();
        Queue().pop_front();
        return v;
    }
};
