/*
 * Runs one wave frame by frame. In tick the clock names a due group, Spawn appends its enemy to
 * the slots, and Check moves the enemies and empties the slots of those that are done. m_alive
 * begins as the sum of the group counts and falls only in Check, so the wave cannot end while
 * enemies are still to spawn. The range searches share one walk over the slots and differ in their
 * filter.
 */
#include "battlemodel/CWave.h"

#include <climits>

#include "battlemodel/CEnemy.h"
#include "core/CSpeedMgr.h"
#include "core/Design.h"
#include "state/CGData.h"

namespace {

// The squared distance within which an enemy is in range: range² cells² in pixels, plus 0.1.
float RangeThreshold(float range) {
    const float t = range * range * kCellSize * kCellSize;
    return static_cast<float>(static_cast<double>(t) + 0.1);
}

// a + b, held at the largest int.
int AddCapped(int a, int b) {
    // The sum is formed in a wider type because overflowing an int would be undefined.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// A chance of any one of the three statuses is enough, burn included; the soldiers' range search
// uses this to open both flyers and walkers as targets.
bool Slows(const Item& item) {
    return item.monster_speed.prob > 0 || item.poison.prob > 0 || item.dazzle.prob > 0;
}

}  // namespace

CWave::CWave(eng::Node* parent, CMapLayer* map, float delay) : m_parent(parent), m_map(map), m_clock(delay) {}

CWave::~CWave() = default;

void CWave::AddGroup(GroupInfo group) {
    if (group.count < 0) group.count = 0;
    // Each group's slots begin where the previous group's end: counts of 3 and 5 give first slots
    // 0 and 3 and a total of 8. The clock relies on this to change groups.
    group.firstSlot = m_groups.empty() ? 0 : AddCapped(m_groups.back().firstSlot, m_groups.back().count);
    m_total = AddCapped(m_total, group.count);
    m_alive = AddCapped(m_alive, group.count);
    m_groups.push_back(std::move(group));
}

void CWave::tick(float dt) {
    // Only the clock receives time scaled by the game speed here; Check gets the plain dt.
    const int g = m_clock.Tick(m_groups, m_total, CSpeedMgr::Instance().GetAcc() * dt);
    if (g >= 0) Spawn(m_groups[static_cast<std::size_t>(g)]);
    Check(dt);
}

void CWave::Spawn(GroupInfo& group) {
    // Tick has already counted this enemy, so its slot is one less, which is also the index
    // push_back gives it.
    const int slot = m_clock.GetSpawned() - 1;
    // GetEntry moves the group's rotating cursor, so this must work on the stored group and not on
    // a copy.
    const Entry entry = group.GetEntry(group.info.fly != 0);
    m_slots.push_back(EnemyPtr(new CEnemy(m_parent, m_map, m_total, slot, group.name.c_str(), group.info, entry)));
}

void CWave::Check(float dt) {
    if (m_alive < 1) return;
    for (EnemyPtr& slot : m_slots) {
        CEnemy* enemy = slot.get();
        if (!enemy) continue;
        enemy->tick(dt);
        // An enemy that has stopped running is retired without costing a life; only one still
        // running outside the map gets to the test below.
        if (enemy->IsRun() && enemy->IsInMap()) continue;
        // An enemy without a route never entered the map: it leaves without cost.
        if (enemy->IsRun() && enemy->HasRoute() && enemy->GetHp() > 0) {
            ++m_arrived;
            CGData::Instance().SetLife(CGData::Instance().GetLife() - 1);
        }
        --m_alive;
        // The slot is emptied but not erased, so the indices of the other enemies stay valid for
        // GetEnemy.
        slot = EnemyPtr(nullptr);
    }
}

void CWave::RenewRoad() {
    if (IsEnd()) return;
    for (const EnemyPtr& slot : m_slots)
        if (slot) slot->RenewRoad();
}

int CWave::GetEnemies(EnemyList& out) const {
    out.clear();
    for (const EnemyPtr& slot : m_slots)
        if (slot) out.push_back(slot);
    return static_cast<int>(out.size());
}

int CWave::GetAngryEnemies(EnemyList& out) const {
    out.clear();
    for (const EnemyPtr& slot : m_slots)
        if (slot && slot->IsAngry()) out.push_back(slot);
    return static_cast<int>(out.size());
}

CWave::EnemyPtr CWave::GetEnemy(int index) const {
    // A negative index turns into a huge unsigned number, so one comparison rejects both ends.
    if (static_cast<unsigned>(index) >= m_slots.size()) return EnemyPtr();
    return m_slots[static_cast<std::size_t>(index)];
}

// Takes the first matches in spawn order, not the nearest ones, and stops at max.
template <class Pass>
CWave::EnemyList CWave::InRange(const Globaldef::Point& cell, float range, int max, Pass pass) const {
    EnemyList found;
    if (m_alive < 1 || max < 1) return found;
    const float cx = static_cast<float>(cell.x * kCellSize) + kCellCentre, cy = static_cast<float>(cell.y * kCellSize) + kCellCentre;
    const float threshold = RangeThreshold(range);
    for (const EnemyPtr& slot : m_slots) {
        if (!slot || slot->GetHp() <= 0 || !pass(*slot->GetInfo())) continue;
        const eng::Point p = slot->GetUIPos();
        const float dx = p.x - cx, dy = p.y - cy;
        // The extra 0.1 in the threshold lets an enemy at exactly the range pass this strict
        // comparison.
        if (!(dx * dx + dy * dy < threshold)) continue;
        found.push_back(slot);
        if (static_cast<int>(found.size()) >= max) break;
    }
    return found;
}

CWave::EnemyList CWave::GetEnemyInRange(const Globaldef::Point& cell, float range, bool withFly, int max) const {
    return InRange(cell, range, max, [withFly](const Globaldef::EnemyInfo& e) { return withFly || e.fly == 0; });
}

CWave::EnemyList CWave::GetEnemyInRange(const Globaldef::Point& cell, const Globaldef::SoliderInfo& level) const {
    // Without a status chance, fire opens only flyers and physical only walkers.
    const bool air = level.fire > 0, ground = level.physical > 0, every = Slows(level.bonus);
    return InRange(cell, level.range, static_cast<int>(level.bonus.splash.value),
                   [=](const Globaldef::EnemyInfo& e) { return every || (air && e.fly != 0) || (ground && e.fly == 0); });
}
