// How the battle layer reports the end of its battle to the scene.
#pragma once

struct BattleParam;

// The end types of OnBattleEnd.
enum BattleEndType { BATTLE_VICTORY = 5, BATTLE_DEFEAT = 6, BATTLE_CANCELLED = 7 };

class CBattleCallBack {
public:
    // The battle is over: 5 victory, 6 defeat, 7 cancelled, with its end parameters.
    virtual void OnBattleEnd(int type, const BattleParam* param) = 0;

protected:
    ~CBattleCallBack() = default;
};
