#include "battledata/CBattleData.h"

#include "battledata/EndlessChoice.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "state/CGData.h"
#include "util/Truncate.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace {

constexpr float kWaveDelay = 3.0f;

// Endless hit points: money total x cost x difficult x scale in float, truncated, clamped, at least 1.
int EndlessHp(int moneyTotal, float cost, float difficult, float scale) {
    const float product = static_cast<float>(moneyTotal) * cost * difficult * scale;
    return std::max(1, Globaldef::TruncToInt(product));
}

// total + money x count, clamped to the int range.
int AddMoney(int total, int money, int count) {
    const long long sum = static_cast<long long>(total) + static_cast<long long>(money) * count;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// 1-based number of the entrance equal to entry, 0 when none is.
int EntranceNumber(const std::vector<Entry>& entries, const Entry& entry) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.fromX == entry.fromX && e.fromY == entry.fromY && e.toX == entry.toX && e.toY == entry.toY &&
            e.fly == entry.fly) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Whether a route of at least one step joins the entrance to its exit for the fly kind.
bool LeadsToItsExit(const CMapLayer& map, const Entry& entry, int fly) {
    Path route;
    return map.CalcRoad({entry.fromX, entry.fromY}, {entry.toX, entry.toY}, fly, route) && route.FirstRoad();
}

}  // namespace

void CBattleData::AddEntry(std::set<int>& marks, const GroupInfo& group) const {
    if (group.entry != 0) {
        marks.insert(group.entry);
        return;
    }
    const std::vector<Entry>& entries = CGData::Instance().GetEntries();
    if (entries.empty()) return;
    // The enemies take entrances in turns from the group's cursor; one round of as many
    // enemies as there are entrances already reaches every entrance the group can take.
    GroupInfo probe = group;
    const bool fly = probe.info.fly > 0;
    const int calls = std::min(group.count, static_cast<int>(entries.size()));
    for (int i = 0; i < calls; ++i) {
        const int number = EntranceNumber(entries, probe.GetEntry(fly));
        if (number > 0) marks.insert(number);
    }
}

bool CBattleData::HasTemplate() const {
    return std::any_of(m_waves.begin(), m_waves.end(), [](const std::vector<GroupInfo>& w) { return !w.empty(); });
}

bool CBattleData::HasEnemy() const {
    return std::any_of(m_waves.begin(), m_waves.end(), [](const std::vector<GroupInfo>& wave) {
        return std::any_of(wave.begin(), wave.end(), [](const GroupInfo& g) { return g.count > 0; });
    });
}

bool CBattleData::HasEnemyOnTheWay(const CMapLayer& map) const {
    const std::vector<Entry>& entries = CGData::Instance().GetEntries();
    // A walking group takes fly-only entrances only when the map has no other.
    const bool anyGround = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.fly; });
    // Each entrance is searched once for each way of crossing the map.
    std::set<std::pair<size_t, int>> searched;
    for (const std::vector<GroupInfo>& wave : m_waves) {
        for (const GroupInfo& g : wave) {
            if (g.count <= 0) continue;
            for (size_t i = 0; i < entries.size(); ++i) {
                const bool taken = g.entry != 0 ? static_cast<size_t>(g.entry) == i + 1
                                                : !entries[i].fly || g.info.fly > 0 || !anyGround;
                if (!taken || !searched.insert({i, g.info.fly}).second) continue;
                if (LeadsToItsExit(map, entries[i], g.info.fly)) return true;
            }
        }
    }
    return false;
}

CWave* CBattleData::CreateWave(eng::Node* parent, CMapLayer* map, std::set<int>& marks) {
    marks.clear();
    const int n = CGData::Instance().GetWave();
    if (m_mode == Globaldef::BATTLEMODE_ENDLESS) {
        if (!HasTemplate()) return nullptr;
        auto wave = std::make_unique<CWave>(parent, map, kWaveDelay);
        CreateEndlessWave(wave.get(), marks);
        return wave.release();
    }
    if (static_cast<unsigned>(n) >= m_waves.size()) return nullptr;
    auto wave = std::make_unique<CWave>(parent, map, kWaveDelay);
    for (const GroupInfo& g : m_waves[static_cast<size_t>(n)]) {
        wave->AddGroup(g);
        AddEntry(marks, g);
    }
    return wave.release();
}

void CBattleData::CreateEndlessWave(CWave* wave, std::set<int>& marks) {
    const int chosen = ChooseEndlessTemplate(m_waves, EndlessState{m_endlessWaveNo, m_wavesSinceFly, m_flyInterval});
    if (wave == nullptr || chosen < 0) return;
    std::vector<GroupInfo> groups = m_waves[static_cast<size_t>(chosen)];
    m_wavesSinceFly = groups.front().info.fly == 0 ? m_wavesSinceFly + 1 : 1;
    for (GroupInfo& g : groups) {
        g.info.hp = EndlessHp(m_moneyTotal, g.cost, m_difficult, m_endlessScale);
        m_moneyTotal = AddMoney(m_moneyTotal, g.info.money, g.count);
        wave->AddGroup(g);
        AddEntry(marks, g);
    }
    m_endlessScale += m_incDifficult;
    ++m_endlessWaveNo;
}

void CBattleData::DeleteWave(CWave*& wave) {
    std::unique_ptr<CWave> owned(wave);
    wave = nullptr;
}
