// The live game values of the running game and the observers told of every change.
#pragma once

#include <vector>

#include "attr/Item.h"
#include "core/TableBounds.h"
#include "state/CGDataCallBack.h"
#include "state/Entry.h"
#include "state/MapData.h"

class CGData {
public:
    // The one object of the process.
    static CGData& Instance();

    CGData() = default;
    CGData(const CGData&) = delete;
    CGData& operator=(const CGData&) = delete;

    // The stored values (energy as float, the others as int).
    float GetEnergy() const { return m_energy; }
    int GetMoney() const { return m_money; }
    int GetJewel() const { return m_jewel; }
    int GetLife() const { return m_life; }
    int GetTotalWave() const { return m_totalWave; }
    int GetWave() const { return m_wave; }
    int GetPause() const { return m_pause; }
    int GetBattle() const { return m_battle; }
    int GetLevel() const { return m_level; }
    int GetMode() const { return m_mode; }
    int GetScore() const { return m_score; }
    int GetHighLand() const { return m_highLand; }
    // The entrance list itself; the battle data clears and fills it.
    std::vector<Entry>& GetEntries() { return m_entries; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // Energy clamped to 0..65535; OnEnergyChanged.
    void SetEnergy(float v) {
        m_energy = !(v > 0) ? 0.0f : v > 65535.0f ? 65535.0f : v;
        Notify([this](CGDataCallBack* o) { o->OnEnergyChanged(m_energy); });
    }
    // Money clamped to 0..65535; OnMoneyChanged with the money as a float.
    void SetMoney(int v) {
        m_money = Clamp(v, 0, kMaxMoney);
        Notify([this](CGDataCallBack* o) { o->OnMoneyChanged(static_cast<float>(m_money)); });
    }
    // Adds d to the money as SetMoney; 0 does nothing at all.
    void AddMoney(int d) {
        if (d != 0) SetMoney(Clamp(static_cast<long long>(m_money) + d, 0, kMaxMoney));
    }
    // Jewels collected in the battle, clamped to 0..200; OnJewelChanged.
    void AddJewel(int n) {
        m_jewel = Clamp(static_cast<long long>(m_jewel) + n, 0, 200);
        Notify([this](CGDataCallBack* o) { o->OnJewelChanged(m_jewel); });
    }
    // Jewels back to 0; OnJewelChanged(0).
    void ResetJewel() { AddJewel(-m_jewel); }
    // Lives, never below 0; OnLifeChanged.
    void SetLife(int v) {
        m_life = NotNegative(v);
        Notify([this](CGDataCallBack* o) { o->OnLifeChanged(m_life); });
    }
    // Wave count of the battle, never below 0; OnTotalWaveChanged.
    void SetTotalWave(int v) {
        m_totalWave = NotNegative(v);
        Notify([this](CGDataCallBack* o) { o->OnTotalWaveChanged(m_totalWave); });
    }
    // Current wave, never below 0; OnWaveChanged.
    void SetWave(int v) {
        m_wave = NotNegative(v);
        Notify([this](CGDataCallBack* o) { o->OnWaveChanged(m_wave); });
    }
    // Wave back to 0; OnWaveChanged(0).
    void ResetWave() { SetWave(0); }
    // Pause flag, stored unchanged; OnPauseChanged.
    void SetPause(int v) {
        m_pause = v;
        Notify([this](CGDataCallBack* o) { o->OnPauseChanged(m_pause); });
    }
    // Battle number clamped to 1..32; OnBattleChanged.
    void SetBattle(int v) {
        m_battle = Clamp(v, 1, 32);
        Notify([this](CGDataCallBack* o) { o->OnBattleChanged(m_battle); });
    }
    // Difficulty clamped to 0..2; OnLevelChanged.
    void SetLevel(int v) {
        m_level = Clamp(v, 0, 2);
        Notify([this](CGDataCallBack* o) { o->OnLevelChanged(m_level); });
    }
    // Mode, stored unchanged; OnModeChanged.
    void SetMode(int v) {
        m_mode = v;
        Notify([this](CGDataCallBack* o) { o->OnModeChanged(m_mode); });
    }
    // Score, never below 0; OnScoreChanged.
    void SetScore(int v) {
        m_score = NotNegative(v);
        Notify([this](CGDataCallBack* o) { o->OnScoreChanged(m_score); });
    }
    // Flips the money-bag flag; OnMoneyBagChanged with the new flag.
    void ToggleMoneyBag() {
        m_moneyBag = m_moneyBag == 0 ? 1 : 0;
        Notify([this](CGDataCallBack* o) { o->OnMoneyBagChanged(m_moneyBag); });
    }
    // Stores the passive-skill bonus and flips the item-update flag; OnItemUpdateChanged.
    void SetItem(const Item& item) {
        m_item = item;
        m_itemUpdate = m_itemUpdate == 0 ? 1 : 0;
        Notify([this](CGDataCallBack* o) { o->OnItemUpdateChanged(m_itemUpdate); });
    }
    // The combined bonus of the learned passive skills.
    const Item& GetItem() const { return m_item; }
    // Highland threshold clamped to 0..65535; OnHighLandChanged.
    void SetHighLand(int v) {
        m_highLand = Clamp(v, 0, 65535);
        Notify([this](CGDataCallBack* o) { o->OnHighLandChanged(m_highLand); });
    }
    // Stores a copy of the map's cells; no notice.
    void SetMapData(const MapData& data) { m_mapData = data; }
    // The stored copy of the map's cells.
    const MapData& GetMapData() const { return m_mapData; }

    // Registers an observer once; one joining during a notice is not called by it.
    void Join(CGDataCallBack* observer);
    // Unregisters an observer; one leaving during a notice is not called afterwards.
    void Leave(CGDataCallBack* observer);

    // The registered observers in registration order.
    std::vector<CGDataCallBack*> GetObservers() const;

    // Every value back to its state at construction; observers stay registered.
    void Reset();

private:
    template <typename F>
    void Notify(F&& call) {
        const size_t end = m_observers.size();
        ++m_notifying;
        for (size_t i = 0; i < end; ++i) {
            if (CGDataCallBack* o = m_observers[i]) call(o);
        }
        if (--m_notifying == 0 && m_hasGaps) DropGaps();
    }
    void DropGaps();
    static int Clamp(long long v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : static_cast<int>(v); }
    static int NotNegative(int v) { return v < 0 ? 0 : v; }

    std::vector<Entry> m_entries;
    float m_energy = 0;
    int m_money = 0;
    int m_jewel = 0;
    int m_life = 0;
    int m_totalWave = 0;
    int m_wave = 0;
    int m_pause = 0;
    int m_battle = 0;
    int m_level = 0;
    int m_mode = 0;
    int m_score = 0;
    int m_moneyBag = 0;
    int m_itemUpdate = 0;
    int m_highLand = 0;
    std::vector<CGDataCallBack*> m_observers;  // registration order; null marks one that left mid-notice
    int m_notifying = 0;
    bool m_hasGaps = false;
    MapData m_mapData;
    Item m_item;
};
