// A full battle on the largest map, frame by frame, and the cost of building a battle scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleBench.h"
#include "battlemodel/CEffect.h"
#include "battlemodel/CEnemy.h"
#include "battlescene/CSolider.h"

namespace {

using namespace battlebench;

constexpr int kEnemies = 200;
constexpr int kSoliders = 30;
constexpr int kLevels = 9;

// One wave of 200 enemies of five kinds, flyers among them, that live through the run: spawned over
// a minute, they spread along battle 7's roads.
std::string Table() {
    std::string wave;
    for (const char* name : {"grunt", "runner", "brute", "knight", "drone"}) {
        wave += std::string("name=") + name + ",interval=0.3,count=" + std::to_string(kEnemies / 5) +
                ",entry=0,speed=0.15,hp=100000000,money=1,cost=0.25" +
                (std::string(name) == "drone" ? ",fly=true" : "") + "\n";
    }
    return "init {\nmoney=65535,life=100000\n}\n"
           "entry {\nfrom=0|10,to=19|6\nfrom=0|1,to=19|6\nfrom=19|11,to=0|5,fly=true\n}\n"
           "wave1 {\n" + wave + "}\n";
}

// Deploys count soldiers, kinds in turn, on the cells nearest the two entrances that take one.
void DeployNearEntrances(BattleScene& layer, int count) {
    std::vector<Globaldef::Point> cells;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) cells.push_back({x, y});
    auto distance = [](const Globaldef::Point& c) {
        auto d = [&](int x, int y) { return (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y); };
        return std::min(d(0, 10), d(0, 1));
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](const Globaldef::Point& a, const Globaldef::Point& b) { return distance(a) < distance(b); });
    int placed = 0;
    for (const Globaldef::Point& cell : cells) {
        if (placed == count) break;
        CGData::Instance().SetMoney(65535);
        const size_t before = layer.GetSoliders().size();
        layer.OnAddSolider(placed % 4, cell);
        if (layer.GetSoliders().size() > before) ++placed;
    }
}

// The effects on the map that have not ended: projectiles in flight and effects shown on enemies.
int EffectsInFlight(const BattleScene& layer) {
    CWave::EnemyList enemies;
    if (layer.GetWave()) layer.GetWave()->GetEnemies(enemies);
    int n = 0;
    for (const auto& enemy : enemies)
        for (const auto& effect : enemy->GetEffects()) n += effect && !effect->IsEnd();
    return n;
}

void BM_BattleFrame(benchmark::State& state) {
    Prepare();
    const BenchDir dir("td-bench-battle-frame");
    NullOwner owner;
    CBattleScene* scene = RunBattle(owner, WriteBattle(dir.path(), Table()));
    BattleScene& layer = *scene->GetLayer();
    eng::Director& director = eng::Director::shared();
    for (int i = 0; i < 60 * 90 && Live(layer) < kEnemies; ++i) director.step(kFrame);
    DeployNearEntrances(layer, kSoliders);
    int i = 0;
    for (const auto& solider : layer.GetSoliders()) {
        CGData::Instance().SetMoney(65535);
        solider->OnPropertyClick(nullptr, 1 + i++ % kLevels);
    }
    CGData::Instance().SetMoney(65535);
    // The first volleys on their way; the effects counted over these frames.
    constexpr int kLead = 120;
    double effects = 0;
    for (int f = 0; f < kLead; ++f) {
        director.step(kFrame);
        effects += EffectsInFlight(layer);
    }
    for (auto _ : state) director.step(kFrame);
    state.counters["enemies"] = Live(layer);
    state.counters["soldiers"] = static_cast<double>(layer.GetSoliders().size());
    state.counters["effects"] = effects / kLead;
    layer.Uninit();
    Finish();
}
// A fixed count of frames, so that the enemies are still on the roads at the end.
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5)->ReportAggregatesOnly(true);

// Building battle 7's scene as the router does: the tile map, its battle data file, the map grid,
// the bars and the first wave; taking it down is not timed.
void BM_BattleLoad(benchmark::State& state) {
    Prepare();
    NullOwner owner;
    for (auto _ : state) {
        auto* scene = new CBattleScene(&owner);
        scene->ChangeMap(7);
        benchmark::DoNotOptimize(scene->GetLayer());
        state.PauseTiming();
        scene->GetLayer()->Uninit();
        scene->release();
        state.ResumeTiming();
    }
    Finish();
}
BENCHMARK(BM_BattleLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
