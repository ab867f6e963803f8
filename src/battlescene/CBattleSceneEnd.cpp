// The scene's side of the end of a battle: the stored result, the result box and the way back.
#include "app/CSceneCallBack.h"
#include "battlescene/CBattleCallBack.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CVictoryDialog.h"
#include "state/BattleMode.h"
#include "state/CGStorageData.h"
#include "util/Saturate.h"

void CBattleScene::OnBattleEnd(int type, const BattleParam* param) {
    if (param) m_endParam = *param;
    if (type != BATTLE_VICTORY && type != BATTLE_DEFEAT) {
        OnGameOver(nullptr, 2);
        return;
    }
    CGStorageData& save = CGStorageData::Instance();
    save.battleResult.SetBattleResult(m_endParam.battle, m_endParam.result);
    // The reward's statistics are written with the reward itself.
    AddSaturated(save.statistics.goldEarned, m_endParam.reward.gold);
    AddSaturated(save.statistics.jewelEarned, m_endParam.reward.jewel);
    save.SetDirty(true);
    const BattleResult& result = m_endParam.result;
    const int score = m_endParam.mode == Globaldef::BATTLEMODE_ENDLESS ? result.endlessScore : result.score;
    m_resultBox = std::make_unique<ResultBox>(type == BATTLE_VICTORY ? "victory" : "defeat", m_endParam.reward, score,
                                              m_endParam.stars, this, BoxCallback(this, &CBattleScene::OnWin));
}

void CBattleScene::OnWin(void*, int) { LeaveFor(SCENE_MAP); }

void CBattleScene::OnGameOver(void*, int button) { LeaveFor(button == 1 ? SCENE_BATTLE : SCENE_MAP); }
