// What hears of an effect's end: the enemy a projectile hits, or the battle layer for a spell.
#pragma once

class CEffectCallBack {
public:
    virtual ~CEffectCallBack() {}
    // The effect with this id has ended; does nothing by default.
    virtual void OnEffectEnd(unsigned id) { (void)id; }
};
