/*
 * Holds the live values and their observer list. Notices walk the list by index, so an observer
 * leaving during one is blanked rather than erased, and the blanks are dropped when the outermost
 * notice ends.
 */
#include "state/CGData.h"

#include <algorithm>

CGData& CGData::Instance() {
    static CGData data;
    return data;
}

std::vector<CGDataCallBack*> CGData::GetObservers() const {
    std::vector<CGDataCallBack*> observers;
    for (CGDataCallBack* o : m_observers)
        if (o) observers.push_back(o);
    return observers;
}

void CGData::Join(CGDataCallBack* observer) {
    if (!observer) return;
    if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) return;
    m_observers.push_back(observer);
}

void CGData::Leave(CGDataCallBack* observer) {
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (!observer || it == m_observers.end()) return;
    // Erasing now would shift the later entries: if index 1 left during its own call, the observer
    // at 2 would be skipped.
    if (m_notifying > 0) {
        *it = nullptr;
        m_hasGaps = true;
    } else {
        m_observers.erase(it);
    }
}

void CGData::DropGaps() {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr), m_observers.end());
    m_hasGaps = false;
}

void CGData::Reset() {
    // Fields are assigned directly, not through the setters, so no observer is told.
    m_entries.clear();
    m_energy = 0;
    m_money = m_jewel = m_life = m_totalWave = m_wave = m_pause = 0;
    m_battle = m_level = m_mode = m_score = m_moneyBag = m_itemUpdate = m_highLand = 0;
    m_mapData = MapData();
    m_item = Item();
}
