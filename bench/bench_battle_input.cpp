// A touch through the whole battle scene: the message boxes' and the pop-up's delegates, the
// battle layer with its bars, 30 soldiers and the map.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CProperty.h"
#include "battlescene/CPropertyLayer.h"
#include "battlescene/CSolider.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDriver.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

namespace {

void Step(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::shared().step(1.0f / 60);
}

// Battle 2 entered through the router on the built assets, its first preview gone, with `count`
// soldiers of every kind in turn on its land cells, the first on (4, 4); null when it fails.
BattleScene* EnterBattle(int count) {
    const std::filesystem::path assets(TD_TEST_ASSET_DIR);
    if (chdir(assets.parent_path().c_str()) != 0) return nullptr;
    eng::FileUtils::shared().setWritableDirectory(std::filesystem::temp_directory_path().string());
    CGStorageData::Instance().SetFullFileName("");
    CSceneMgr& router = CSceneMgr::Instance();
    for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
        eng::SpriteFrameCache::shared().addSheet(sheet);
    CGData::Instance().SetBattle(2);
    CGData::Instance().SetLevel(1);
    CGData::Instance().SetMode(0);
    router.OnSceneEnd(router.GetCurScene(), SCENE_BATTLE, 0);
    Step(1);
    auto* scene = dynamic_cast<CBattleScene*>(eng::Director::shared().runningScene());
    BattleScene* layer = scene ? scene->GetLayer() : nullptr;
    if (!layer) return nullptr;
    eng::TouchDriver().tap({240, 160});
    Step(60);
    CGData::Instance().SetMoney(65535);
    layer->OnAddSolider(0, {4, 4});
    for (int y = 7; y >= 0; --y)
        for (int x = 0; x < 12 && static_cast<int>(layer->GetSoliders().size()) < count; ++x)
            if (layer->CanPlaceSolider({x, y})) layer->OnAddSolider(static_cast<int>(layer->GetSoliders().size()) % 4, {x, y});
    return static_cast<int>(layer->GetSoliders().size()) == count ? layer : nullptr;
}

// A tap with a small move on a soldier: every other one opens its pop-up through the layer (the bars
// refuse it, the sweep and the soldier lookup run), the next is the open pop-up's, which closes.
void BM_TouchDispatch_Battle(benchmark::State& state) {
    BattleScene* layer = EnterBattle(30);
    if (!layer) {
        state.SkipWithError("battle 2 could not be set up");
        return;
    }
    eng::TouchDriver touches;
    const eng::Point at{180, 180}, moved{185, 180};  // the first soldier's cell, (4, 4)
    auto touch = [&] {
        touches.began(0, at);
        touches.moved(0, moved);
        touches.ended(0, moved);
    };
    const BattleScene::SoliderPtr first = layer->GetSolider({4, 4});
    touch();
    const bool opened = first && first->GetProperty() && first->GetProperty()->GetLayer()->parent();
    touch();
    if (!opened || first->GetProperty()->GetLayer()->parent()) {
        state.SkipWithError("the tap does not open and close the pop-up");
        return;
    }
    for (auto _ : state) {
        touch();
        eng::AutoreleasePool::shared().drain();
    }
    state.counters["soldiers"] = static_cast<double>(layer->GetSoliders().size());
    eng::Director::shared().reset();
}
BENCHMARK(BM_TouchDispatch_Battle)->Unit(benchmark::kMicrosecond);

}  // namespace
