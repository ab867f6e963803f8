// Builds battle data from arbitrary table text, creates waves of both modes and makes the arithmetic
// of a shot, a kill and the battle's end on what it read.
#include "battledata/CBattleData.h"
#include "battlemodel/CWave.h"
#include "battlemodel/EnemyRules.h"
#include "battlescene/BattleEnd.h"
#include "core/TableBounds.h"
#include "datafile/CIni.h"
#include "state/CGData.h"
#include "util/Random48.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The strongest shot the tables allow and a killer doubling the money, on every group's enemy.
void Hit(const CBattleData& battle) {
    Globaldef::SoliderInfo shot;
    shot.physical = shot.fire = kMaxShotDamage;
    shot.critical = kMaxPercent;
    Item killer;
    killer.money = Unit(0, 100);
    for (const std::vector<GroupInfo>& wave : battle.GetWaves()) {
        for (const GroupInfo& g : wave) {
            bool critical = false;
            (void)EnemyRules::ShotDamage(g.info, shot, 1.0f, critical);
            (void)EnemyRules::KillMoney(g.info, killer);
            (void)EnemyRules::KillScore(g.info);
        }
    }
}

void Play(const CIni& table, Globaldef::BATTLEMODE mode, int level) {
    CGData& data = CGData::Instance();
    data.Reset();
    data.SetLevel(level);
    Random48::Seed(level + 1);
    CBattleData battle(table, mode);
    std::set<int> marks;
    for (int n = 0; n < 6; ++n) {
        CWave* wave = battle.CreateWave(nullptr, nullptr, marks);
        if (wave == nullptr) break;
        battle.DeleteWave(wave);
        data.SetWave(data.GetWave() + 1);
    }
    Hit(battle);
    const int lives = CGData::Instance().GetLife();
    (void)BattleEnd::JewelBonus(lives, battle.GetInitLife());
    (void)BattleEnd::ClassicStars(lives, battle.GetInitLife());
    (void)battle.GetReward(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const CIni table = CIni::FromText(std::string(reinterpret_cast<const char*>(data), size));
    // The first byte picks level 0 to 2 and is still part of the table text.
    const int level = size == 0 ? 0 : data[0] % 3;
    Play(table, Globaldef::BATTLEMODE_CLASSIC, level);
    Play(table, Globaldef::BATTLEMODE_ENDLESS, level);
    return 0;
}
