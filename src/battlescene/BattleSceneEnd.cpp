// The end of a battle: the score, the stars, the reward with its jewels and item drop, the report to
// the scene and the analytics event.
#include <string>

#include "battledata/CBattleData.h"
#include "battlescene/BattleEnd.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleCallBack.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CSolider.h"
#include "core/CSpeedMgr.h"
#include "engine/MessageBox.h"
#include "state/BattleMode.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CInfoDialog.h"
#include "util/Saturate.h"

namespace {

// The stars and the result of the battle's mode.
void SettleResult(BattleParam& param, int score, int lives, int initLife, int waveNumber) {
    if (param.mode == Globaldef::BATTLEMODE_ENDLESS) {
        param.result.endlessScore = score;
        param.result.endlessWave = CGData::Instance().GetWave();
        param.stars = BattleEnd::EndlessStars(waveNumber);
    } else {
        param.result.score = score;
        param.result.lifeLost = BattleEnd::LifeLost(lives, initLife);
        param.stars = BattleEnd::ClassicStars(lives, initLife);
    }
}

// The won item goes into the bag; a full bag keeps nothing, so nothing is reported as won.
uint16_t StoreDrop(uint16_t item) {
    if (item == 0 || CGStorageData::Instance().items.AddItem(item, 0)) return item;
    return 0;
}

}  // namespace

void BattleScene::OnEnd() {
    m_wavePreview.reset();
    m_ended = true;
}

int BattleScene::GetScore() const {
    const CGData& data = CGData::Instance();
    const long long lifeScore = static_cast<long long>(data.GetLife()) * BattleEnd::kLifeScore;
    if (lifeScore <= 0 && m_param.mode != Globaldef::BATTLEMODE_ENDLESS) return 0;
    int score = data.GetScore();
    AddSaturated(score, lifeScore);
    return score;
}

// The event text is taken before the scene hears of the end: leaving for the world map may change
// the live difficulty.
void BattleScene::EndBattle() {
    m_soldiers.clear();
    CSpeedMgr::Instance().SetAcc(1.0f);
    unschedule(&BattleScene::tick);
    int type = BATTLE_CANCELLED;
    if (!m_cancelled) {
        m_exitBox.reset();
        const int lives = CGData::Instance().GetLife();
        const int initLife = m_battleData ? m_battleData->GetInitLife() : 0;
        SettleResult(m_param, GetScore(), lives, initLife, m_waveNumber);
        m_param.reward = m_battleData ? m_battleData->GetReward(lives) : Reward();
        int& jewels = m_param.reward.jewel;
        AddSaturated(jewels, CGData::Instance().GetJewel());
        m_param.reward.gold = 0;
        if (lives > 0) {
            const bool perfect = BattleEnd::IsPerfect(lives, initLife);
            m_param.reward.item = StoreDrop(BattleEnd::RollDrop(m_param.reward.drops, perfect));
            AddSaturated(jewels, BattleEnd::JewelBonus(lives, initLife));
        }
        if (jewels < 0) jewels = 0;  // a reward never takes anything away
        CGStorageData::Instance().money.AddJewel(m_param.reward.jewel);
        if (lives > 0 && m_battleData) m_battleData->AddItemsToShop();
        type = lives > 0 ? BATTLE_VICTORY : BATTLE_DEFEAT;
    }
    const CGData& data = CGData::Instance();
    const std::string event = BattleEnd::EventText({m_param.mode == Globaldef::BATTLEMODE_ENDLESS, data.GetBattle(),
                                                    data.GetLevel(), data.GetWave(), data.GetLife(),
                                                    m_param.reward.jewel, m_cancelled});
    if (m_owner) m_owner->OnBattleEnd(type, &m_param);
    eng::messageBox(event.c_str(), "@analytics_event@");
}
