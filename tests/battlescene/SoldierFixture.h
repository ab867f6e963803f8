// Soldiers on the real battle layer: battle 2 entered through the router with its wave preview
// tapped away, soldiers built on its map node as the layer builds them, waves of enemies standing
// on chosen cells, and a nine-level gun table whose figures the tests choose.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlescene/CSolider.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TileMap.h"
#include "engine/TouchDriver.h"
#include "rules/CSoliderData.h"
#include "state/CGData.h"
#include "support/MapRows.h"

class SoldierTest : public BattleTest {
protected:
    using Levels = std::vector<Globaldef::SoliderInfo>;

    void SetUp() override {
        BattleTest::SetUp();
        // Tests of other fixtures in this program reset the engine's frame cache.
        for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
            eng::SpriteFrameCache::shared().addSheet(sheet);
        AddUnitFrames();
        ASSERT_NE(Enter(2), nullptr);
        scene = Scene();
        battle = Layer();
        mapNode = battle->GetMapNode();
        touches.tap({240, 160});  // the wave preview goes
        for (int i = 0; i < 120 && battle->GetWavePreview(); ++i) Step();
        ASSERT_EQ(battle->GetWavePreview(), nullptr);
        for (int kind = 0; kind < Globaldef::kSoliderKinds; ++kind) saved[kind] = Table(kind);
        Table(Globaldef::SOLIDER_GUN) = Gun();
    }
    void TearDown() override {
        soldiers.clear();
        wave.reset();
        map.reset();
        for (int kind = 0; kind < Globaldef::kSoliderKinds; ++kind) Table(kind) = saved[kind];
        CGData::Instance().SetItem(Item());
        TouchHelper::SetOffset({0, 0});
        BattleTest::TearDown();
    }

    static Levels& Table(int kind) { return CSoliderData::Instance().GetSoliderInfo(kind); }

    // Two frames a direction for the characters "unit_a" to "unit_i", names no other test uses: the
    // frame manager keeps the lists it first finds under a name for the whole run.
    static void AddUnitFrames() {
        auto texture = eng::Ref<eng::Texture>::adopt(new eng::Texture("units.png", {512, 512}));
        float x = 0;
        for (char letter = 'a'; letter <= 'i'; ++letter)
            for (const char* direction : {"_l_", "_r_", "_u_", "_d_"})
                for (int k = 1; k <= 2; ++k, x += 1)
                    eng::SpriteFrameCache::shared().addFrame(std::string("unit_") + letter + direction + std::to_string(k) + ".png",
                                                            eng::SpriteFrame::create(texture.get(), {x, 0, 20, 20}));
    }

    // Nine gun levels: level L on the frames of "unit_" and the L-th letter, costing 10·L (level 4:
    // 100, level 7: 40), selling for 5·L, range 2, one shot a second, 10·L ground damage.
    static Levels Gun() {
        Levels levels(9);
        for (int l = 1; l <= 9; ++l) {
            Globaldef::SoliderInfo& info = levels[l - 1];
            info.name = "gun" + std::to_string(l);
            info.filename = std::string("unit_") + static_cast<char>('a' + l - 1);
            info.price = 10 * l;
            info.sell_price = 5 * l;
            info.range = 2;
            info.speed = 1;
            info.physical = 10 * l;
            info.fire = 5;
            info.can_attack_fly = true;
            info.maxlevel = 9;
            info.bonus.splash.value = 1;
        }
        levels[3].price = 100;
        levels[6].price = 40;
        return levels;
    }

    // A grid of its own instead of the battle's (published to CGData): rows top row first.
    void Map(const std::vector<std::string>& rows) { map.reset(new CMapLayer(GridFromRows(rows))); }
    CMapLayer* Grid() const { return map ? map.get() : battle->GetMapLayer(); }

    // A soldier of the kind on the cell of the battle's map node, shooting at the fixture's wave.
    CSolider& Deploy(Globaldef::Point cell, Globaldef::SOLIDER_TYPE kind = Globaldef::SOLIDER_GUN) {
        soldiers.emplace_back(new CSolider(wave.get(), mapNode, Grid(), kind, cell));
        return *soldiers.back();
    }

    // A wave of walkers of hp hit points from the battle's entrances, standing still on the cells
    // given, in slot order.
    void Enemies(const std::vector<Globaldef::Point>& cells, int hp = 1000) {
        wave.reset(new CWave(mapNode, Grid(), 0));
        GroupInfo group;
        group.count = static_cast<int>(cells.size());
        group.name = "walker";
        group.info.hp = hp;
        group.info.speed = 1;
        wave->AddGroup(group);
        for (std::size_t i = 0; i < cells.size(); ++i) wave->tick(0.01f);
        CWave::EnemyList list;
        wave->GetEnemies(list);
        ASSERT_EQ(list.size(), cells.size());
        for (std::size_t i = 0; i < list.size(); ++i) Place(*list[i], cells[i]);
        for (auto& soldier : soldiers) soldier->SetWave(wave.get());
    }
    // Stops an enemy on the centre of a cell.
    static void Place(CEnemy& enemy, Globaldef::Point cell) {
        enemy.GetSprite()->stopAllActions();
        enemy.GetSprite()->setPosition(cell.x * 40.0f + 20, cell.y * 40.0f + 20);
    }
    CWave::EnemyList Live() const {
        CWave::EnemyList list;
        if (wave) wave->GetEnemies(list);
        return list;
    }
    static int Played(const std::string& file) { return static_cast<int>(eng::Audio::shared().timesPlayed(file)); }
    // The design point at the centre of a map cell (the map not scrolled).
    static eng::Point At(Globaldef::Point cell) { return {cell.x * 40.0f + 20, cell.y * 40.0f + 20}; }

    CBattleScene* scene = nullptr;
    BattleScene* battle = nullptr;
    eng::Node* mapNode = nullptr;  // the scrolling tile map
    std::unique_ptr<CMapLayer> map;
    std::unique_ptr<CWave> wave;
    std::vector<std::unique_ptr<CSolider>> soldiers;
    eng::TouchDriver touches;
    Levels saved[Globaldef::kSoliderKinds];
};
