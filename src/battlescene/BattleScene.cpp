#include "battlescene/BattleScene.h"

#include "app/CSceneMgr.h"
#include "engine/Director.h"
#include "state/CGData.h"

BattleScene::BattleScene(int, CBattleScene* owner)
    : m_owner(owner), m_battle(CGData::Instance().GetBattle()), m_mode(CGData::Instance().GetMode()) {
    CGData::Instance().Join(this);
}

BattleScene::~BattleScene() {
    CGData::Instance().Leave(this);
    CSceneMgr::Instance().SetRunFlag(true);
}

void BattleScene::OnPauseChanged(int flag) {
    if (flag == 1) {
        eng::Director::shared().pause();
        CSceneMgr::Instance().SetRunFlag(false);
    } else {
        eng::Director::shared().resume();
        CSceneMgr::Instance().SetRunFlag(true);
    }
}
