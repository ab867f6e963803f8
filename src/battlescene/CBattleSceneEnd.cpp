// The scene's side of the end of a battle. The result box is filled by the end-of-battle work;
// until then every end takes the layer down and returns to the world map.
#include "battlescene/CBattleScene.h"

#include "app/CSceneCallBack.h"

void CBattleScene::OnBattleEnd(int, const BattleParam* param) {
    if (param) m_endParam = *param;
    OnGameOver(nullptr, 2);
}

void CBattleScene::OnWin(void*, int) { LeaveFor(SCENE_MAP); }

void CBattleScene::OnGameOver(void*, int button) { LeaveFor(button == 1 ? SCENE_BATTLE : SCENE_MAP); }
