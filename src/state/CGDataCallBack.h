// Observer of the live game values; every notice defaults to doing nothing.
#pragma once

// Gives observers of the game values a do-nothing default for each notice, so a subclass overrides
// just the ones it needs. Each notice passes one number, a float for energy and money and an int
// for the rest.
class CGDataCallBack {
public:
    virtual ~CGDataCallBack() = default;
    virtual void OnEnergyChanged(float) {}
    virtual void OnMoneyChanged(float) {}
    virtual void OnJewelChanged(int) {}
    virtual void OnLifeChanged(int) {}
    virtual void OnTotalWaveChanged(int) {}
    virtual void OnWaveChanged(int) {}
    virtual void OnPauseChanged(int) {}
    virtual void OnBattleChanged(int) {}
    virtual void OnLevelChanged(int) {}
    virtual void OnModeChanged(int) {}
    virtual void OnScoreChanged(int) {}
    virtual void OnMoneyBagChanged(int) {}
    virtual void OnItemUpdateChanged(int) {}
    virtual void OnHighLandChanged(int) {}
};
