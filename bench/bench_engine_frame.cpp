/*
 * Times director steps of 1/60 over a scene filled with sprites and their actions. One benchmark
 * builds its sprites beforehand and times the step alone; the other also times making and removing
 * them in each iteration. Both work on the shared director, so each resets it before building its
 * scene and again when done.
 */
#include <benchmark/benchmark.h>

#include "engine/Animate.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/Ref.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"
#include "engine/Sprite.h"

namespace {

eng::FrameList* walkFrames() {
    eng::FrameList* list = eng::FrameList::create();
    // Frame i starts at x = 16 * i, so the last of the eight starts at 112.
    for (int i = 0; i < 8; ++i) list->append(eng::SpriteFrame::create(nullptr, eng::Rect(float(i) * 16, 0, 16, 16)));
    return list;
}

// A clean engine running an empty scene.
eng::Scene* freshScene() {
    eng::Director& director = eng::Director::shared();
    director.reset();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    director.step(0);
    return scene;
}

// A battle-like frame: walkers with an endless walk animation and a long move chain each.
void BM_FrameWithWalkers(benchmark::State& state) {
    eng::Director& director = eng::Director::shared();
    eng::Scene* scene = freshScene();
    eng::Ref<eng::FrameList> frames = walkFrames();
    for (int i = 0; i < state.range(0); ++i) {
        eng::Sprite* s = eng::Sprite::create();
        scene->addChild(s, i % 8);
        s->runAction(eng::Speed::create(eng::RepeatForever::create(eng::Animate::create(frames.get(), 0.05f)), 1));
        std::vector<eng::TimedAction*> chain;
        // Twenty moves of 1000 add up to 20000, or 1,200,000 steps of 1/60; a shorter run never
        // reaches the end of the chain.
        for (int k = 0; k < 20; ++k) chain.push_back(eng::MoveBy::create(1000, {40, 0}));
        s->runAction(eng::Speed::create(eng::Sequence::create(chain), 1));
    }
    // Takes the first step after the setup out of the measurement.
    director.step(0);
    for (auto _ : state) director.step(1.0f / 60);
    state.counters["nodes"] = double(state.range(0));
    director.reset();
}
BENCHMARK(BM_FrameWithWalkers)->Arg(50)->Arg(500);

// Effects coming and going: a sprite made, run, removed every frame.
void BM_FrameWithShortLivedEffects(benchmark::State& state) {
    eng::Director& director = eng::Director::shared();
    eng::Scene* scene = freshScene();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            eng::Sprite* s = eng::Sprite::create();
            scene->addChild(s);
            // At 1/60 a step this move needs twelve steps, but its sprite is removed after one.
            s->runAction(eng::MoveTo::create(0.2f, {100, 100}));
        }
        director.step(1.0f / 60);
        // Without this the sprites would pile up and each iteration would cost more than the last.
        scene->removeAllChildren();
    }
    director.reset();
}
BENCHMARK(BM_FrameWithShortLivedEffects)->Arg(20)->Arg(200);

}  // namespace
