// The end of a battle: filled by the end-of-battle work. Until then the end procedure releases
// the soldiers, stops the frame and reports a defeat or a cancelled battle without storing it.
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CSolider.h"
#include "core/CSpeedMgr.h"

void BattleScene::OnEnd() {
    m_wavePreview.reset();
    m_ended = true;
}

int BattleScene::GetScore() const { return 0; }

void BattleScene::EndBattle() {
    m_soldiers.clear();
    CSpeedMgr::Instance().SetAcc(1.0f);
    unschedule(&BattleScene::tick);
    if (m_owner) m_owner->OnBattleEnd(m_cancelled ? 7 : 6, &m_param);
}
