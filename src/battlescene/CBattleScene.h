// The battle's scene: it holds the battle layer and reports the battle's end to its owner.
#pragma once

#include "engine/Scene.h"

class BattleScene;
class CSceneCallBack;

class CBattleScene : public eng::Scene {
public:
    // An empty scene of the owner; no battle layer until ChangeMap.
    explicit CBattleScene(CSceneCallBack* owner);
    // Removes every child with clean-up (the battle layer goes with them).
    ~CBattleScene() override;

    // Drops the current battle layer, if any, and builds a new one for the battle (1..32).
    void ChangeMap(int battle);
    // The battle layer (null before ChangeMap).
    BattleScene* GetLayer() const { return m_layer; }
    CSceneCallBack* GetOwner() const { return m_owner; }

private:
    CSceneCallBack* m_owner;
    BattleScene* m_layer = nullptr;  // held through the child list
};
