// Interval timers advanced by the engine's per-frame update.
#pragma once

#include <map>
#include <vector>

#include "engine/UpdateTarget.h"

class TimeCallback;

class CTimerMgr : public eng::UpdateTarget {
public:
    // The one timer manager; built on first use, updated every frame at priority 1.
    static CTimerMgr& Instance();

    CTimerMgr();
    // Leaves the engine's scheduler.
    ~CTimerMgr() override;
    CTimerMgr(const CTimerMgr&) = delete;
    CTimerMgr& operator=(const CTimerMgr&) = delete;

    // The engine's per-frame update: tick with the frame time.
    void update(float dt) override { tick(dt); }
    // Adds dt to every timer; calls onTime once for each timer that reached its interval.
    virtual void tick(float dt);

    // Adds a timer of interval seconds under id (a second one when id is already there); true.
    bool addTimer(TimeCallback* callback, int id, float interval);
    // Removes every timer of the callback; its timers due later in this frame are not called.
    void delTimer(TimeCallback* callback);
    // Removes the callback's first timer with that id.
    void delTimer(TimeCallback* callback, int id);
    // Whether the callback has any timer.
    bool HasTimers(TimeCallback* callback) const;
    // The callbacks that have timers.
    std::vector<TimeCallback*> GetCallbacks() const;

private:
    struct Timer {
        int id;
        float interval;
        float elapsed;
    };
    struct Due {
        TimeCallback* callback;
        int id;
        bool cancelled;
    };

    // Cancels the callback's due entries of this frame (only those with *id when id is given).
    void CancelDue(TimeCallback* callback, const int* id);

    std::map<TimeCallback*, std::vector<Timer>> m_timers;
    std::vector<Due> m_due;
};
