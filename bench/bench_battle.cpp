// One frame of a battle on the largest built-in map: 200 enemies walking, a dozen soldiers firing.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kSoliders = 12;

// One wave of 200 slow, tough walkers on battle 7's entrances.
std::string Table() {
    return "init {\nmoney=65535,life=100000\n}\n"
           "entry {\nfrom=0|10,to=19|6\nfrom=0|1,to=19|6\nfrom=19|11,to=0|5,fly=true\n}\n"
           "wave1 {\nname=grunt,interval=0.01,count=" + std::to_string(kEnemies) +
           ",entry=0,speed=0.01,hp=10000000,money=1,cost=0.25\n}\n";
}

void BM_BattleTick(benchmark::State& state) {
    using namespace battlebench;
    Prepare();
    const BenchDir dir("td-bench-battle");
    NullOwner owner;
    CBattleScene* scene = RunBattle(owner, WriteBattle(dir.path(), Table()));
    BattleScene& layer = *scene->GetLayer();
    eng::Director& director = eng::Director::shared();
    for (int i = 0; i < 60 * 20 && Live(layer) < kEnemies; ++i) director.step(kFrame);
    Deploy(layer, kSoliders, 3);
    for (auto _ : state) director.step(kFrame);
    state.counters["enemies"] = Live(layer);
    state.counters["soldiers"] = static_cast<double>(layer.GetSoliders().size());
    layer.Uninit();
    Finish();
}

}  // namespace

BENCHMARK(BM_BattleTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
