// The one game-speed factor and the battle objects that follow it.
#pragma once

#include <set>

class CBase;

class CSpeedMgr {
public:
    // The one speed manager; created on first use, never destroyed.
    static CSpeedMgr& Instance();

    // Stores the factor, then calls SetAcc with it on every joined object.
    void SetAcc(float factor);
    // The current factor (1.0 at start).
    float GetAcc() const { return m_factor; }
    // Joins an object not yet joined and calls its SetAcc with the current factor.
    void Join(CBase* object);
    // Removes the object if it is joined.
    void Leave(CBase* object);
    // Whether the object is joined.
    bool IsJoined(CBase* object) const { return m_joined.count(object) != 0; }

private:
    std::set<CBase*> m_joined;
    float m_factor = 1.0f;
};
