// How the battle layer reports the end of its battle to the scene.
#pragma once

struct BattleParam;

class CBattleCallBack {
public:
    // The battle is over: 5 victory, 6 defeat, 7 cancelled, with its end parameters.
    virtual void OnBattleEnd(int type, const BattleParam* param) = 0;

protected:
    ~CBattleCallBack() = default;
};
