#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlemodel/ReferenceWave.h"
#include "engine/Director.h"
#include "engine/Layer.h"

namespace {

constexpr int kEnemies = 200;
constexpr float kFrame = 1.0f / 60;

// A 48 × 32 open map with two entrances across it, and one slow group of 200 enemies that all
// stay on the map while they are ticked.
struct Battle {
    eng::Ref<eng::Layer> layer = eng::Layer::create();
    CMapLayer map{CMapGrid(48, 32)};
    GroupInfo group;

    Battle() {
        eng::Director::shared().reset();
        Entry a, b;
        a.toX = 47;
        a.toY = 31;
        b.fromY = 31;
        b.toX = 47;
        CGData::Instance().GetEntries() = {a, b};
        CGData::Instance().SetLife(1000);
        group.count = kEnemies;
        group.name = "walker";
        group.info.hp = 500;
        group.info.speed = 0.001f;
        group.info.heal = 10;
    }
    ~Battle() { CGData::Instance().GetEntries().clear(); }
};

// Enemies still in their slots.
int Live(const CWave& wave) {
    CWave::EnemyList enemies;
    return wave.GetEnemies(enemies);
}
int Live(const reference::Wave& wave) { return wave.Live(); }

template <class Wave>
void RunWaveTick(benchmark::State& state) {
    Battle battle;
    Wave wave(battle.layer.get(), &battle.map, 0.0f);
    wave.AddGroup(battle.group);
    for (int i = 0; i < kEnemies; ++i) wave.tick(kFrame);  // one spawn a frame
    for (auto _ : state) wave.tick(kFrame);
    state.counters["live"] = Live(wave);
}

void BM_WaveTick(benchmark::State& state) { RunWaveTick<CWave>(state); }
void BM_WaveTick_Reference(benchmark::State& state) { RunWaveTick<reference::Wave>(state); }

}  // namespace

BENCHMARK(BM_WaveTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaveTick_Reference)->Unit(benchmark::kMicrosecond);
