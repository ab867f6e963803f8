// A battle map in a running scene for enemy and wave tests: an engine stepped by fixed frames,
// a map layer made from rows of text, a walking character's frames and fresh live values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Way.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CMapLayer.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/EngineTest.h"
#include "support/MapRows.h"

class BattleFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CGData::Instance().Reset();
        CGStorageData::Instance().Reset();
        for (const char* dir : {"l", "r", "u", "d"}) AddFrame(std::string("walker_") + dir + "_1.png");
        AddFrame("hp.png");
        eng::Director::shared().runWithScene(scene.get());
        scene->addChild(layer.get());
        Step(1);
    }
    void TearDown() override {
        layer->removeFromParent();
        CGData::Instance().Reset();
        CGStorageData::Instance().Reset();
        EngineTest::TearDown();
    }

    // A map from rows (top row first): '.' road, '#' building, 'L' land; published to CGData.
    void Map(const std::vector<std::string>& rows) { map.reset(new CMapLayer(GridFromRows(rows))); }
    static Globaldef::EnemyInfo Walker(int hp = 100, float speed = 1.0f) {
        Globaldef::EnemyInfo info;
        info.hp = hp;
        info.speed = speed;
        return info;
    }
    // An enemy of a wave of total, walking entry on the map.
    std::unique_ptr<CEnemy> Enemy(const Entry& entry, const Globaldef::EnemyInfo& info = Walker(), int index = 0,
                                  int total = 1) {
        return std::unique_ptr<CEnemy>(new CEnemy(layer.get(), map.get(), total, index, "walker", info, entry));
    }
    // Steps frames of dt until done() or seconds have passed; returns the seconds stepped.
    template <class Done>
    static float StepUntil(Done done, float seconds, float dt = 0.01f) {
        int steps = 0;
        while (!done() && steps * dt < seconds) {
            Step(1, dt);
            ++steps;
        }
        return steps * dt;
    }
    static int SoundsPlayed(const std::string& file) { return static_cast<int>(eng::Audio::shared().timesPlayed(file)); }

    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Ref<eng::Layer> layer = eng::Layer::create();
    std::unique_ptr<CMapLayer> map;
};
