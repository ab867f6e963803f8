/*
 * Each frame the timers accumulate time in a first pass that only collects the expired ones into
 * m_due; a second pass then makes the onTime calls. Callbacks can therefore add or delete timers
 * without disturbing the walk over m_timers. Deletions also reach into m_due, so a call still
 * waiting in the same frame can be cancelled.
 */
#include "core/CTimerMgr.h"

#include <algorithm>

#include "core/LongLived.h"
#include "core/TimeCallback.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

CTimerMgr& CTimerMgr::Instance() {
    static CTimerMgr mgr;
    return mgr;
}

CTimerMgr::CTimerMgr() {
    eng::Scheduler::shared().scheduleUpdate(this, 1, false);
    longlived::ForProcess(this);  // the game's timers run whatever scene shows
}

CTimerMgr::~CTimerMgr() {
    longlived::Withdraw(this);
    eng::Scheduler::shared().unscheduleUpdate(this);
}

void CTimerMgr::tick(float dt) {
    m_due.clear();
    for (auto& [callback, timers] : m_timers) {
        for (Timer& t : timers) {
            t.elapsed += dt;
            if (t.elapsed >= t.interval) {
                // The remainder carries over: with interval 0.5 and dt 0.6, 0.1 is kept and the
                // next call comes after 0.4 more. A dt of 1.2 makes one call now and leaves 0.7,
                // which is due again next tick.
                t.elapsed -= t.interval;
                m_due.push_back({callback, t.id, false});
            }
        }
    }
    // A callback may delete timers that are due later in this frame: those are cancelled.
    for (std::size_t i = 0; i < m_due.size(); ++i) {
        const Due due = m_due[i];
        if (due.cancelled) continue;
        eng::KeepAlive keep(dynamic_cast<eng::Object*>(due.callback));
        due.callback->onTime(due.id);
    }
    m_due.clear();
}

// Entries are marked, not erased, so the indexes tick is stepping through stay valid.
void CTimerMgr::CancelDue(TimeCallback* callback, const int* id) {
    for (Due& due : m_due)
        if (due.callback == callback && (!id || due.id == *id)) due.cancelled = true;
}

bool CTimerMgr::addTimer(TimeCallback* callback, int id, float interval) {
    // Registers again when the engine's scheduler was cleared (an engine reset).
    eng::Scheduler& scheduler = eng::Scheduler::shared();
    if (!scheduler.hasUpdate(this)) scheduler.scheduleUpdate(this, 1, false);
    m_timers[callback].push_back({id, interval, 0.0f});
    return true;
}

void CTimerMgr::delTimer(TimeCallback* callback) {
    if (m_timers.erase(callback)) CancelDue(callback, nullptr);
}

void CTimerMgr::delTimer(TimeCallback* callback, int id) {
    auto it = m_timers.find(callback);
    if (it == m_timers.end()) return;
    auto& timers = it->second;
    auto t = std::find_if(timers.begin(), timers.end(), [id](const Timer& x) { return x.id == id; });
    if (t == timers.end()) return;
    timers.erase(t);
    const bool idLeft = std::any_of(timers.begin(), timers.end(), [id](const Timer& x) { return x.id == id; });
    // An empty list must not stay behind, because HasTimers and GetCallbacks look only at the
    // map's keys.
    if (timers.empty()) m_timers.erase(it);
    // Due entries know only the id, so waiting calls stay while another timer shares it.
    if (!idLeft) CancelDue(callback, &id);
}

std::vector<TimeCallback*> CTimerMgr::GetCallbacks() const {
    std::vector<TimeCallback*> callbacks;
    for (const auto& entry : m_timers) callbacks.push_back(entry.first);
    return callbacks;
}

bool CTimerMgr::HasTimers(TimeCallback* callback) const { return m_timers.count(callback) != 0; }
