// One enemy of a wave: walks its route as one action chain, re-plans when the map changes, owns
// the effects shown on it, takes damage and statuses and pays its kill.
#pragma once

#include <memory>
#include <vector>

#include "attr/Item.h"
#include "battlemodel/CEffect.h"
#include "battlemodel/CEffectCallBack.h"
#include "battlemodel/CRoad.h"
#include "battlemodel/EnemyStatus.h"
#include "battlemodel/Path.h"
#include "core/CUnit.h"
#include "engine/Animate.h"
#include "engine/Speed.h"
#include "rules/EnemyInfo.h"
#include "state/Entry.h"
#include "util/IndexQue.h"
#include "util/stshared_ptr.h"

class CHp;

class CEnemy : public CUnit, public CEffectCallBack {
public:
    using ItemTime = EnemyItemTime;
    using SlowDown = EnemySlowDown;
    using Poison = EnemyPoison;
    // A soldier's shot waiting for its projectile.
    struct HurtParam {
        Globaldef::SoliderInfo info;
        float rate = 0;
    };
    using EffectPtr = fund::stshared_ptr<CEffect>;

    // The index-th of total enemies of a wave, walking from entry's from cell to its to cell on map.
    CEnemy(eng::Node* parent, CMapLayer* map, int total, int index, const char* name,
           const Globaldef::EnemyInfo& info, Entry entry);
    ~CEnemy() override;

    // Speed of motion and walk frames: the current speed × factor (rates change only past 0.00001).
    void SetAcc(float factor) override;
    // One frame: heals, counts down the statuses, burns, follows the factor; drops its run flag
    // once killed and every effect has ended.
    void tick(float dt) override;
    // Route, sprite, hit-point bar and walk; without a route the enemy gets none of them.
    void CreateSprite(const char* name) override;

    // Re-plans from the cell it stands on; a route more than 5 cells longer than the rest of the
    // old one makes it angry (if it may be) and it keeps its route from then on.
    void RenewRoad();
    // Hit points left (0 once killed, and for an enemy without a route).
    int GetHp() const;
    // Its record: speed, hit points, defences, fly kind, rewards.
    const Globaldef::EnemyInfo* GetInfo() const { return &m_info; }
    // The entrance it came through.
    Entry GetEntry() const { return m_entry; }
    // Whether it walks its route now.
    bool IsInMap() const { return m_inMap; }
    // Whether the map gave it a route, so that it entered the map.
    bool HasRoute() const { return m_hp != nullptr; }
    // Whether it turned angry (the angry mark is on it).
    bool IsAngry() const { return static_cast<bool>(m_angry); }
    // Its spawn index in the wave, from 0.
    int GetIndex() const { return m_index; }
    // Speed before the game-speed factor: 0 frozen or blown, the slowed speed, or the normal one.
    float GetSpeed() const;
    // The score of its kill: hit points / 100.
    int GetScore() const;

    // A soldier's shot from attacker's place: lands now, or flies as the level's projectile.
    void Hurt(eng::Node* attacker, const Globaldef::SoliderInfo& level, float rate);
    // A spell's hit.
    void Hurt(const Item& item);
    // A projectile has arrived: its queued shot lands unless the enemy is already dead.
    void OnEffectEnd(unsigned int key) override;
    // Blown up by the soldier at position: no hit points, no reward, stands still for its blast.
    void Blow(eng::Point position);
    // After a hit leaving left points: status rolls while alive, otherwise the kill and its rewards.
    void HurtProc(int left, const Item& item);
    // The slow, freeze and burn rolls of a hit with item.
    void ItemEffect(const Item& item);

    // Takes the effect into its list, reusing the slot of an ended one.
    void AddEffect(CEffect* effect);
    // A mark riding on its head at offset for duration seconds.
    void AddHeadEffect(const char* name, eng::Point offset, float duration);
    // A drop's icon flying from it to `to`, shown 20 × 20.
    void AddFlyEffect(const char* name, eng::Point to);
    // The critical-hit mark at `at`.
    void AddCriEffect(const char* name, eng::Point at);
    // Projectiles from `from` (the beam from attacker) that report their arrival with key.
    void AddArrowEffect(const char* name, eng::Point from, unsigned int key);
    void AddMissileEffect(const char* name, eng::Point from, unsigned int key);
    void AddBezierEffect(const char* name, eng::Point from, unsigned int key);
    void AddFireEffect(const char* name, eng::Point from, unsigned int key);
    void AddLightEffect(const char* name, eng::Node* attacker, unsigned int key);
    // A blast playing on it, starting at `at`.
    void AddBlowEffect(const char* name, eng::Point at);
    // A mark inside its sprite for duration seconds.
    void AddBodyEffect(const char* name, float duration);
    // True when no effect is left running; then the list is emptied.
    bool AllEffectIsEnd();
    // Passes a new factor on to the running effects.
    void SetEffectAcc(float factor);

    // Z order for a walking direction: above earlier enemies, walking down below them.
    void SetZOrder(int direction);
    // A road of the chain begins: its walk frames and z order.
    void OnSpriteTurn(const CRoad& road);
    // The chain has reached the route's end.
    void OnSpriteEnd();
    // Turns angry: the angry mark rides on its head.
    void ShowAngryEffect();

    // The route as last stored.
    const Path& GetRoute() const { return m_route; }
    // The running route chain, or null.
    eng::Speed* GetMotion() const { return m_motion.get(); }
    // Its effects; ended ones wait in their slots until reused or cleared.
    const std::vector<EffectPtr>& GetEffects() const { return m_effects; }
    // The slow, freeze and burn statuses.
    const SlowDown& GetSlow() const { return m_slow; }
    const SlowDown& GetFreeze() const { return m_freeze; }
    const Poison& GetBurn() const { return m_burn; }
    // A copy of the item of the hit that killed it.
    const Item& GetKillItem() const { return m_killItem; }

private:
    // The point at the centre of a cell.
    static eng::Point Centre(const Globaldef::Point& cell);
    // The move along a road of its whole length, scaled by part.
    eng::TimedAction* WalkRoad(const CRoad& road, float part) const;
    // The chain's first steps from the sprite's place on cell cur into road (which starts there).
    void FirstSteps(const CRoad& road, const Globaldef::Point& cur, std::vector<eng::TimedAction*>& steps);
    // The rest of a chain: every further road of route with its turn notice, then the end notice.
    void RestSteps(Path& route, std::vector<eng::TimedAction*>& steps);
    // Runs a chain as the new motion at rate.
    void RunMotion(const std::vector<eng::TimedAction*>& steps, float rate);
    // Shows the frames of a direction.
    void ShowWalk(int direction);
    // A shot's damage lands: the critical mark, then the consequences.
    void LandShot(const Globaldef::SoliderInfo& level, float rate);
    // The kill: score, money, counters and drops.
    void Kill(const Item& item);
    // A projectile effect queued with key: this enemy hears of its arrival.
    void AddQueued(CEffect* effect, unsigned int key);

    float m_timePerCell = 0.5f;
    int m_total;
    int m_index;
    Globaldef::EnemyInfo m_info;
    bool m_inMap = false;
    eng::Ref<eng::Speed> m_motion;
    eng::Ref<eng::Animation> m_walkAnimation;
    eng::Ref<eng::Speed> m_walkAction;
    std::unique_ptr<CHp> m_hp;
    Item m_killItem;
    float m_appliedSpeed = -1;
    float m_effectFactor = 0;
    std::vector<EffectPtr> m_effects;
    Entry m_entry;
    Path m_route;
    EffectPtr m_angry;
    bool m_mayTurnAngry;
    IndexQue<HurtParam> m_pending;
    SlowDown m_slow;
    Poison m_burn;
    SlowDown m_freeze;
    bool m_blown = false;
    int m_reporting = 0;  // depth of effect reports under way: ended effects stay in the list meanwhile
};
