// The receiver of interval timers.
#pragma once

class TimeCallback {
public:
    virtual ~TimeCallback() {}
    // A timer of this receiver has elapsed; id is the one it was added with.
    virtual void onTime(int id) = 0;
};
