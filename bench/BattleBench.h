// What the battle benchmarks share: battle 7's map (the largest) with a battle data file of their
// own, enciphered as the game reads it, and a battle scene on a router that goes nowhere.
#pragma once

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

namespace battlebench {

constexpr float kFrame = 1.0f / 60;

struct NullOwner : CSceneCallBack {
    void OnSceneEnd(eng::Scene*, int, intptr_t) override {}
};

// A data table enciphered as the game reads it, at path + ".cpt".
inline void WriteTable(const std::string& path, const std::string& text) {
    Crypt::bf cipher;
    cipher.SetKey(TableKey(), kTableKeyLength);
    std::vector<unsigned char> out(static_cast<size_t>(cipher.GetEncryptLength(static_cast<int>(text.size()))));
    int length = 0;
    cipher.Encrypt(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), out.data(), length);
    std::ofstream(path + ".cpt", std::ios::binary).write(reinterpret_cast<const char*>(out.data()), length);
}

// A temporary directory of the process, removed with it.
class BenchDir {
public:
    explicit BenchDir(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Battle 7's map in dir, its battle data the table text (written beside it); the map's file name.
inline std::string WriteBattle(const std::filesystem::path& dir, const std::string& table) {
    const std::string data = (dir / "bench_battle.txt").string();
    WriteTable(data, table);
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

// The engine on the built assets with the game's sheets, a fresh open save and battle 7 at Normal
// in the mode.
inline void Prepare(int mode = 0) {
    eng::Director::shared().reset();
    eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
    for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
        eng::SpriteFrameCache::shared().addSheet(sheet);
    CGStorageData::Instance().Reset();
    CGData::Instance().SetBattle(7);
    CGData::Instance().SetLevel(0);
    CGData::Instance().SetMode(mode);
}

inline void Finish() {
    eng::Director::shared().reset();
    eng::FileUtils::shared().reset();
    CGStorageData::Instance().Reset();
    CGData::Instance().SetMode(0);
}

// A running battle scene of battle 7; its layer on the map file when one is given.
inline CBattleScene* RunBattle(NullOwner& owner, const std::string& tmx = "") {
    CBattleScene* scene = new CBattleScene(&owner);
    eng::Director::shared().runWithScene(scene);
    scene->release();
    scene->ChangeMap(7);
    if (!tmx.empty()) scene->GetLayer()->ChangeMap(tmx.c_str());
    return scene;
}

inline int Live(const BattleScene& layer) {
    CWave::EnemyList enemies;
    return layer.GetWave() ? layer.GetWave()->GetEnemies(enemies) : 0;
}

// Deploys up to count soldiers, kinds in turn, on the first cells that take one, step cells apart
// along each row and every other row; the money is topped up before each.
inline void Deploy(BattleScene& layer, int count, int step) {
    int placed = 0;
    for (int y = 1; y < 12 && placed < count; y += 2) {
        for (int x = 1; x < 20 && placed < count; x += step) {
            CGData::Instance().SetMoney(65535);
            const size_t before = layer.GetSoliders().size();
            layer.OnAddSolider(placed % 4, {x, y});
            if (layer.GetSoliders().size() > before) ++placed;
        }
    }
}

}  // namespace battlebench
