#include "battlescene/CBattleScene.h"

#include "battlescene/BattleScene.h"

CBattleScene::CBattleScene(CSceneCallBack* owner) : m_owner(owner) {}

CBattleScene::~CBattleScene() { removeAllChildren(true); }

void CBattleScene::ChangeMap(int battle) {
    if (m_layer) removeAllChildren(true);
    m_layer = new BattleScene(battle, this);
    addChild(m_layer, 0);
    m_layer->release();
}
