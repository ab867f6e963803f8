// One frame of a battle on the largest built-in map: 200 enemies walking, a dozen soldiers firing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CSceneCallBack.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kSoliders = 12;
constexpr float kFrame = 1.0f / 60;

struct NullOwner : CSceneCallBack {
    void OnSceneEnd(eng::Scene*, int, intptr_t) override {}
};

// A data table enciphered as the game reads it, at path + ".cpt".
void WriteTable(const std::string& path, const std::string& text) {
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    std::vector<unsigned char> out(static_cast<size_t>(cipher.GetEncryptLength(static_cast<int>(text.size()))));
    int length = 0;
    cipher.Encrypt(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), out.data(), length);
    std::ofstream(path + ".cpt", std::ios::binary).write(reinterpret_cast<const char*>(out.data()), length);
}

// Battle 7's map whose battle data is one wave of 200 slow, tough walkers on its entrances.
std::string WriteBattle(const std::filesystem::path& dir) {
    const std::string data = (dir / "bench_battle.txt").string();
    WriteTable(data,
               "init {\nmoney=65535,life=100000\n}\n"
               "entry {\nfrom=0|10,to=19|6\nfrom=0|1,to=19|6\nfrom=19|11,to=0|5,fly=true\n}\n"
               "wave1 {\nname=grunt,interval=0.01,count=" + std::to_string(kEnemies) +
                   ",entry=0,speed=0.01,hp=10000000,money=1,cost=0.25\n}\n");
    std::ifstream in(std::string(TD_TEST_ASSET_DIR) + "/level7.tmx");
    std::stringstream text;
    text << in.rdbuf();
    std::string map = text.str();
    const size_t from = map.find("<properties>"), to = map.find("</properties>");
    map.replace(from, to - from, "<properties><property name=\"datafile\" value=\"" + data + "\"/>");
    const std::string tmx = (dir / "bench_battle.tmx").string();
    std::ofstream(tmx) << map;
    return tmx;
}

int Live(const BattleScene& layer) {
    CWave::EnemyList enemies;
    return layer.GetWave() ? layer.GetWave()->GetEnemies(enemies) : 0;
}

// Deploys soldiers of every kind on the first cells that take one, a few cells apart.
void Deploy(BattleScene& layer) {
    int placed = 0;
    for (int y = 1; y < 12 && placed < kSoliders; y += 2) {
        for (int x = 1; x < 20 && placed < kSoliders; x += 3) {
            CGData::Instance().SetMoney(65535);
            const size_t before = layer.GetSoliders().size();
            layer.OnAddSolider(placed % 4, {x, y});
            if (layer.GetSoliders().size() > before) ++placed;
        }
    }
}

void BM_BattleTick(benchmark::State& state) {
    eng::Director& director = eng::Director::shared();
    director.reset();
    eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
    for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
        eng::SpriteFrameCache::shared().addSheet(sheet);
    CGStorageData::Instance().Reset();
    CGData::Instance().SetBattle(7);
    CGData::Instance().SetLevel(0);
    CGData::Instance().SetMode(0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("td-bench-battle-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string tmx = WriteBattle(dir);

    NullOwner owner;
    CBattleScene* scene = new CBattleScene(&owner);
    director.runWithScene(scene);
    scene->release();
    scene->ChangeMap(7);
    BattleScene& layer = *scene->GetLayer();
    layer.ChangeMap(tmx.c_str());
    for (int i = 0; i < 60 * 20 && Live(layer) < kEnemies; ++i) director.step(kFrame);
    Deploy(layer);
    for (auto _ : state) director.step(kFrame);
    state.counters["enemies"] = Live(layer);
    state.counters["soldiers"] = static_cast<double>(layer.GetSoliders().size());

    layer.Uninit();
    director.reset();
    eng::FileUtils::shared().reset();
    CGStorageData::Instance().Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_BattleTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
