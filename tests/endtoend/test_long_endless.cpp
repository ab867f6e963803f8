// A long endless battle on the largest map at double speed, with soldiers of every kind and the
// three spells cast now and then: what the battle holds (nodes, actions, updates, effects, enemies)
// stays within what it held early on, and the address sanitizer's leak check finds nothing at exit.
// The resident size is printed after the first tenth and at the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "audit/LiveAudit.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/BattleTest.h"
#include "battlescene/CSolider.h"
#include "engine/ActionManager.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"
#include "state/BattleMode.h"

namespace {

constexpr int kGameSeconds = 10000;
constexpr float kSpeed = 2.0f;
constexpr int kFps = 60;
constexpr int kSoliders = 24;
constexpr int kSpellEvery = 30 * kFps;  // frames between casts

// The process's resident size in kB.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the battle holds at one moment.
struct Holdings {
    size_t nodes = 0, actions = 0, updates = 0, effects = 0, enemies = 0;
    Holdings& Max(const Holdings& o) {
        nodes = std::max(nodes, o.nodes);
        actions = std::max(actions, o.actions);
        updates = std::max(updates, o.updates);
        effects = std::max(effects, o.effects);
        enemies = std::max(enemies, o.enemies);
        return *this;
    }
};

void CountTree(const eng::Node* node, Holdings& h) {
    ++h.nodes;
    h.actions += eng::ActionManager::shared().runningActionCount(node);
    for (const eng::Node* child : node->children()) CountTree(child, h);
}

Holdings Count(const BattleScene& layer) {
    Holdings h;
    if (eng::Scene* scene = eng::Director::shared().runningScene()) CountTree(scene, h);
    h.updates = eng::Scheduler::shared().updateCount() + eng::Scheduler::shared().selectorCount();
    h.effects = layer.GetSpellEffects().size() + layer.GetPendingSpells().Size();
    CWave::EnemyList enemies;
    h.enemies = layer.GetWave() ? static_cast<size_t>(layer.GetWave()->GetEnemies(enemies)) : 0;
    for (const auto& enemy : enemies) h.effects += enemy->GetEffects().size();
    return h;
}

class LongEndless : public BattleTest {};

TEST_F(LongEndless, TheLargestMapAtDoubleSpeedHoldsItsMemoryFor10000Seconds) {
    CGameData& unlocks = CGStorageData::Instance().gameData;
    for (int spell : {6, 7, 8}) unlocks.skill[static_cast<size_t>(spell)] = 1;
    ASSERT_NE(Enter(7, 0, Globaldef::BATTLEMODE_ENDLESS), nullptr);
    BattleScene* layer = Layer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetWave(), nullptr);
    const eng::Size map = {20, 12};
    // Soldiers of every kind, every third one raised along a branch, on the first land cells.
    int placed = 0;
    for (int y = 1; y < map.height && placed < kSoliders; y += 2) {
        for (int x = 1; x < map.width && placed < kSoliders; x += 2) {
            CGData::Instance().SetMoney(65535);
            const size_t before = layer->GetSoliders().size();
            layer->OnAddSolider(placed % 4, {x, y});
            if (layer->GetSoliders().size() == before) continue;
            if (placed % 3 == 0) layer->GetSoliders().back()->OnPropertyClick(nullptr, 4 + placed % 6);
            ++placed;
        }
    }
    ASSERT_EQ(placed, kSoliders);
    layer->OnX1Click(1);
    ASSERT_FLOAT_EQ(CSpeedMgr::Instance().GetAcc(), kSpeed);

    const long frames = static_cast<long>(kGameSeconds) * kFps;
    const long early = frames / 10;
    Holdings early_most, late_most;
    long rssStart = 0;
    for (long f = 1; f <= frames; ++f) {
        CGData::Instance().SetLife(1000000);  // the battle never ends by itself
        if (f % kSpellEvery == 0) layer->OnMagic(6 + static_cast<int>(f / kSpellEvery % 3), {1 + static_cast<int>(f % 18), 6});
        Step();
        ASSERT_FALSE(layer->IsEnded()) << "frame " << f;
        if (f % kFps) continue;
        // The headless message box keeps every call for the tests to read: a log of the stand-in,
        // not of the game, so it is emptied as it goes (the audio record keeps only recent calls).
        eng::MessageBox::shared().reset();
        if (f % (100 * kFps) == 0) {
            const std::vector<std::string> findings = audit::CheckRegistrations();
            ASSERT_TRUE(findings.empty()) << "frame " << f << ": " << findings.front();
        }
        const Holdings now = Count(*layer);
        if (f == early) rssStart = ResidentKb();
        if (f > early && f <= 2 * early) early_most.Max(now);
        if (f > frames - early) late_most.Max(now);
    }
    const long rssEnd = ResidentKb();
    std::printf("long endless battle: %d s of game time, wave %d, resident %ld kB after %ld s, %ld kB at the end\n",
                kGameSeconds, CGData::Instance().GetWave(), rssStart, early / kFps, rssEnd);
    RecordProperty("resident_kb_start", std::to_string(rssStart));
    RecordProperty("resident_kb_end", std::to_string(rssEnd));

    std::printf("most held early / late: nodes %zu/%zu, actions %zu/%zu, updates %zu/%zu, effects %zu/%zu, "
                "enemies %zu/%zu\n",
                early_most.nodes, late_most.nodes, early_most.actions, late_most.actions, early_most.updates,
                late_most.updates, early_most.effects, late_most.effects, early_most.enemies, late_most.enemies);
    EXPECT_GT(CGData::Instance().GetWave(), 10) << "the endless waves went on";
    // The late stretch holds no more than the early one did, with room for a busier moment.
    auto bound = [](size_t early) { return early * 3 / 2 + 50; };
    EXPECT_LE(late_most.nodes, bound(early_most.nodes));
    EXPECT_LE(late_most.actions, bound(early_most.actions));
    EXPECT_LE(late_most.updates, bound(early_most.updates));
    EXPECT_LE(late_most.effects, bound(early_most.effects));
    EXPECT_LE(late_most.enemies, bound(early_most.enemies));

    layer->OnExitDialogClick(nullptr, 1);
    Step(2);
    // Out of the battle, the game still answers a player walking back to the main menu.
    const std::vector<std::string> findings = audit::CheckAll([](int n) { Step(n); });
    EXPECT_TRUE(findings.empty()) << findings.front();
}

}  // namespace
