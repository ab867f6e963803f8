// The battle's energy store: base figures from "energy.txt", the energy and gather skills'
// bonuses at the start of a battle, a gain once a second, and every change published to CGData.
#pragma once

#include "core/TimeCallback.h"

class CIni;
struct Item;

class CEnergyPool : public TimeCallback {
public:
    // The pool of the process; the first call reads "energy.txt".
    static CEnergyPool& Instance();

    // A paused, empty pool on the table's "energy" section: its first record's "max", "init" and
    // "drain" (a missing key reads 0); 300, 100 and 1 when the section is missing or empty.
    explicit CEnergyPool(const CIni& table);

    // Begins a battle's energy: cap and gain with the skills' bonuses, the start energy published,
    // the one-second timer added. Follows a Stop (or construction).
    void Start();
    // Adds up to the cap and publishes; nothing once at or above the cap.
    void Add(float amount);
    // Spends, never below 0, and publishes.
    void Use(float amount);
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    // Energy 0, paused, timer removed; CGData keeps the last published value.
    void Stop();
    float GetEnergy() const { return m_energy; }
    int GetMaxEnergy() const { return m_maxEnergy; }
    bool IsPaused() const { return m_paused; }
    // Energy gained a second at game speed 1.
    float GetGain() const { return m_gain; }
    // The learned level of a skill type in the open save, or null.
    static const Item* GetItem(int type);
    // The one-second timer: the gain times the game speed, unless paused.
    void onTime(int id) override;

private:
    // Stores the energy into CGData, which tells its observers.
    void Publish() const;

    float m_energy = 0;
    bool m_paused = true;
    int m_maxEnergy = 0;
    float m_gain = 0;
    int m_baseMax = 300;
    int m_baseInit = 100;
    int m_baseGain = 1;
};
