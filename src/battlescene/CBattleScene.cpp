// The battle scene's own life: its layer and the way out of a battle that could not be built.
#include "battlescene/CBattleScene.h"

#include "app/CSceneCallBack.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CVictoryDialog.h"

CBattleScene::CBattleScene(CSceneCallBack* owner) : m_owner(owner) {}

CBattleScene::~CBattleScene() {
    m_resultBox.reset();
    removeAllChildren(true);
}

void CBattleScene::ChangeMap(int battle) {
    if (m_layer) {
        m_layer->Uninit();  // the old layer may outlive this frame: it lets go of the battle now
        removeAllChildren(true);
    }
    m_layer = new BattleScene(battle, this);
    addChild(m_layer, 0);
    m_layer->release();
}

void CBattleScene::OnBattleUnbuilt() { LeaveFor(SCENE_MAP); }

void CBattleScene::LeaveFor(int code) {
    if (m_layer) m_layer->Uninit();
    if (m_owner) m_owner->OnSceneEnd(this, code, reinterpret_cast<intptr_t>(&m_endParam));
}
