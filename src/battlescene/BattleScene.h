// The battle layer: it follows the live game values and holds the battle paused when asked.
#pragma once

#include "engine/Layer.h"
#include "state/CGDataCallBack.h"

class CBattleScene;

class BattleScene : public eng::Layer, public CGDataCallBack {
public:
    // A layer of the owner on the battle and mode of the live game values; joins them.
    BattleScene(int battle, CBattleScene* owner);
    // Leaves the live game values and raises the router's run flag.
    ~BattleScene() override;

    // 1: the battle pauses (engine paused, run flag down); any other value resumes it.
    void OnPauseChanged(int flag) override;
    // The battle number and mode taken at construction.
    int GetBattle() const { return m_battle; }
    int GetMode() const { return m_mode; }
    CBattleScene* GetOwner() const { return m_owner; }

private:
    CBattleScene* m_owner;
    int m_battle;
    int m_mode;
};
