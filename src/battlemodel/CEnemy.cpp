/*
 * Walks an enemy along its route as a chain of sprite actions and keeps its health, status timers
 * and speed up to date. CreateSprite gets the route from the map and turns it into moves and turns
 * under one speed action, closed by a step that clears m_inMap. Each tick heals, runs the slow,
 * freeze and burn timers and hands the resulting speed to the walk frames and the motion through
 * SetAcc. RenewRoad swaps the motion for one along a newly computed route, starting from wherever
 * the sprite stands.
 */
#include "battlemodel/CEnemy.h"

#include <climits>
#include <cmath>

#include "battlemodel/CHeadEffect.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/EnemyRules.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/MoveTo.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CHp.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"
#include "util/Saturate.h"

namespace {
using Turn = fund::BindMember1<CEnemy, void (CEnemy::*)(const CRoad&), CRoad>;
using End = fund::BindMember0<CEnemy, void (CEnemy::*)()>;

eng::TimedAction* TurnStep(CEnemy* enemy, const CRoad& road) {
    return CSpiderAction<Turn>::Create(Turn(enemy, &CEnemy::OnSpriteTurn, road));
}
}  // namespace

CEnemy::CEnemy(eng::Node* parent, CMapLayer* map, int total, int index, const char* name,
               const Globaldef::EnemyInfo& info, Entry entry)
    : CUnit(parent, map, name, eng::Point(0, 0), 0),
      m_total(total),
      m_index(index),
      m_info(info),
      m_entry(entry),
      m_mayTurnAngry(CGData::Instance().GetWave() > 0) {
    m_slow.normalSpeed = info.speed;
    Init();
    AddSaturated(CGStorageData::Instance().statistics.spawned, 1);
}

CEnemy::~CEnemy() {
    m_effects.clear();
    // The motion's turn and end steps call back into this enemy, so it must not run on after the
    // enemy is gone.
    if (m_sprite && m_motion) m_sprite->stopAction(m_motion.get());
    m_motion.reset();
    m_walkAnimation.reset();
    m_walkAction.reset();
    m_hp.reset();
    m_angry = EffectPtr();
}

eng::Point CEnemy::Centre(const Globaldef::Point& cell) { return TouchHelper::ScreenConvert(cell); }

void CEnemy::CreateSprite(const char* name) {
    (void)name;  // the character frames made by CreateFrame are used
    Path route;
    if (m_mapLayer) m_mapLayer->CalcRoad({m_entry.fromX, m_entry.fromY}, {m_entry.toX, m_entry.toY}, m_info.fly, route);
    m_route = route;
    const CRoad* first = m_route.FirstRoad();
    // With no road, no sprite, health bar or motion is made here; GetHp gives 0 while m_hp is
    // null.
    if (!first) return;
    eng::FrameList* down = GetCharFrames(CRoad::DOWN);
    eng::Sprite* sprite = down && down->count() > 0 ? eng::Sprite::createWithFrame(down->get(0)) : nullptr;
    m_sprite = sprite ? sprite : eng::Sprite::create();
    Globaldef::Point begin;
    first->GetBegPos(begin);
    m_sprite->setPosition(Centre(begin));
    m_parent->addChild(m_sprite.get(), m_z);
    const eng::Point barOffset(0, m_sprite->contentSize().height / 2);
    m_hp.reset(new CHp(m_parent.get(), m_sprite.get(), barOffset, m_info.hp, m_info.heal));
    SetZOrder(first->GetDirection());
    m_walkAnimation = eng::Animation::create(GetCharFrames(first->GetDirection()), 0.05f);
    m_walkAction = eng::Speed::create(eng::RepeatForever::create(eng::Animate::create(m_walkAnimation.get())), m_info.speed);
    // The first road needs no turn step, as its frames and z order are set above.
    std::vector<eng::TimedAction*> steps{WalkRoad(*first, 1.0f)};
    RestSteps(m_route, steps);
    m_sprite->runAction(m_walkAction.get());
    RunMotion(steps, m_info.speed);
    m_inMap = true;
}

// The time is for rate 1; the speed action around the motion scales it. A part of 0.5 on a road of
// 4 cells takes 2 * m_timePerCell.
eng::TimedAction* CEnemy::WalkRoad(const CRoad& road, float part) const {
    Globaldef::Point end;
    road.GetEndPos(end);
    return eng::MoveTo::create(part * m_timePerCell * static_cast<float>(road.GetDistance()), Centre(end));
}

// Adds the roads after the first; both callers fetch that one with FirstRoad and add its steps
// themselves.
void CEnemy::RestSteps(Path& route, std::vector<eng::TimedAction*>& steps) {
    for (const CRoad* road = route.NextRoad(); road; road = route.NextRoad()) {
        steps.push_back(TurnStep(this, *road));
        steps.push_back(WalkRoad(*road, 1.0f));
    }
    steps.push_back(CSpiderAction<End>::Create(End(this, &CEnemy::OnSpriteEnd)));
}

void CEnemy::RunMotion(const std::vector<eng::TimedAction*>& steps, float rate) {
    m_motion = eng::Speed::create(eng::Sequence::create(steps), rate);
    m_sprite->runAction(m_motion.get());
}

void CEnemy::ShowWalk(int direction) {
    // Only the frames change, so the running walk action goes on at its current rate.
    if (m_walkAnimation) m_walkAnimation->setFrames(GetCharFrames(direction));
}

void CEnemy::SetZOrder(int direction) {
    if (!m_sprite || direction < CRoad::LEFT || direction > CRoad::DOWN) return;
    // With a total of 10, index 2 gets 11 walking down and 5 in other directions, so the order
    // among enemies is reversed for those walking down. The sum is made in long long so that it
    // cannot overflow before the clamp.
    const long long z = direction == CRoad::DOWN ? static_cast<long long>(m_total) - m_index + 3 : m_index + 3LL;
    const int clamped = z > INT_MAX ? INT_MAX : static_cast<int>(z);
    m_parent->reorderChild(m_sprite.get(), clamped);
    if (m_hp) m_hp->SetZOrder(clamped);
}

void CEnemy::OnSpriteTurn(const CRoad& road) {
    ShowWalk(road.GetDirection());
    SetZOrder(road.GetDirection());
}

void CEnemy::OnSpriteEnd() { m_inMap = false; }

float CEnemy::GetSpeed() const { return m_blown ? 0.0f : EnemyRules::CurrentSpeed(m_slow, m_freeze); }

// Uses the enemy's full health, not what is left: 250 gives 2, and less than 100 gives 0.
int CEnemy::GetScore() const { return m_info.hp / 100; }

int CEnemy::GetHp() const { return m_hp ? m_hp->GetHp() : 0; }

void CEnemy::SetAcc(float factor) {
    SetEffectAcc(factor);
    const float v = GetSpeed() * factor;
    // tick calls this every time, so the actions are left alone while the speed stays the same.
    // Written as a negation, the test also returns when the speed is not a number.
    if (!(std::fabs(static_cast<double>(v) - static_cast<double>(m_appliedSpeed)) > 0.00001)) return;
    m_appliedSpeed = v;
    if (m_walkAction) m_walkAction->setRate(v);
    if (!m_motion) return;
    if (m_motion->isDone()) m_motion.reset();
    else m_motion->setRate(v);
}

void CEnemy::tick(float dt) {
    if (!m_run) return;
    // Also covers a missing health bar, which the code below relies on when it uses m_hp. A dead
    // enemy skips healing and timers but keeps running until its effects have ended.
    if (GetHp() == 0) {
        if (AllEffectIsEnd()) m_run = false;
        return;
    }
    // Healing and timers follow the game speed: at a rate of 2, a frame of 0.1 s counts as 0.2 s.
    const float t = GetAccRate() * dt;
    m_hp->Heal(t);
    m_slow.Tick(t);
    m_freeze.Tick(t);
    if (m_burn.IsActive()) {
        m_burn.Tick(t);
        if (m_burn.damageNow > 0 && GetHp() > 0) {
            const int left = m_hp->Hurt(m_burn.damageNow);
            if (left <= 0) HurtProc(left, Item());
        }
    }
    // Runs after the timers, so a slow or freeze that has just run out changes the speed in this
    // same tick.
    SetAcc(GetAccRate());
}

void CEnemy::RenewRoad() {
    if (IsAngry() || !m_inMap) return;
    const Globaldef::Point cur = GetMapPos();
    Path route;
    // When no route is found, the old motion simply goes on.
    if (!m_mapLayer->CalcRoad(cur, {m_entry.toX, m_entry.toY}, m_info.fly, route)) return;
    // With 12 left on the old route, a new one of 18 brings up the angry mark and one of 17 does
    // not.
    if (m_mayTurnAngry && route.GetDistance() > m_route.GetDistance(cur) + 5) ShowAngryEffect();
    else m_route = route;
    const CRoad* first = route.FirstRoad();
    if (!first) return;
    // The old motion has to go first, or two moves would pull at the sprite at once. The walk
    // frames are a separate action and keep playing.
    m_sprite->stopAction(m_motion.get());
    m_motion.reset();
    std::vector<eng::TimedAction*> steps;
    FirstSteps(*first, cur, steps);
    RestSteps(route, steps);
    // Starts at the speed already applied, since SetAcc sets a rate only when the speed changes
    // and would not correct a wrong one.
    RunMotion(steps, m_appliedSpeed);
}

// Chooses the first steps by where the sprite stands (s) against its cell's centre (c) and the end
// of the new road (e), so that it does not cut corners between cells.
void CEnemy::FirstSteps(const CRoad& road, const Globaldef::Point& cur, std::vector<eng::TimedAction*>& steps) {
    const eng::Point s = m_sprite->position(), c = Centre(cur);
    Globaldef::Point endCell;
    road.GetEndPos(endCell);
    const eng::Point e = Centre(endCell);
    // Compared in whole pixels, because a sprite in mid-move can have fractional coordinates.
    const bool sColumn = static_cast<int>(s.x) == static_cast<int>(c.x);
    const bool sRow = static_cast<int>(s.y) == static_cast<int>(c.y);
    const bool eColumn = static_cast<int>(e.x) == static_cast<int>(c.x);
    const bool eRow = static_cast<int>(e.y) == static_cast<int>(c.y);
    // Falls back to the full time when the share makes no sense, such as an infinite one from a
    // road of no length.
    auto ratio = [](float r) { return r <= 0 || r >= 2 ? 1.0f : r; };
    // Back to the centre first (d cells at most 1), turning there into the road.
    auto back = [&](float d, int ahead, int behind) {
        ShowWalk(d > 0 ? ahead : behind);
        // Half a cell off the centre takes half of m_timePerCell, and more than a cell is timed as
        // one.
        d = std::fabs(d) > 1 ? 1.0f : std::fabs(d);
        steps.push_back(eng::MoveTo::create(d * m_timePerCell, c));
        steps.push_back(TurnStep(this, road));
        steps.push_back(WalkRoad(road, 1.0f));
    };
    if (s == c || (!sColumn && !sRow)) {
        ShowWalk(road.GetDirection());
        steps.push_back(WalkRoad(road, 1.0f));
    } else if (sColumn && eColumn) {
        ShowWalk(road.GetDirection());
        // The time shrinks or grows with the distance really left. With the centre at 100 and the
        // end at 180, a sprite at 120 gets 0.75 of the road's time and one at 80 gets 1.25, which
        // keeps the pace even.
        steps.push_back(WalkRoad(road, ratio((e.y - s.y) / (e.y - c.y))));
    } else if (sColumn) {
        // The road leaves the column sideways, so the sprite returns to the centre first; above
        // it, it walks down, below it, up.
        back((s.y - c.y) / kCellSize, CRoad::DOWN, CRoad::UP);
    } else if (eRow) {
        // Here the sprite is known to be in the centre's row, as the first case took those in
        // neither line.
        ShowWalk(road.GetDirection());
        steps.push_back(WalkRoad(road, ratio((e.x - s.x) / (e.x - c.x))));
    } else {
        back((s.x - c.x) / kCellSize, CRoad::LEFT, CRoad::RIGHT);
    }
}

void CEnemy::ShowAngryEffect() {
    // A sprite 60 high gives an offset of 40.
    const eng::Point offset(0, m_sprite->contentSize().height / 2 + 10);
    m_angry = EffectPtr(new CHeadEffect(m_parent.get(), "angry", m_sprite.get(), offset, 1000, 1000000.0f, GetAccRate()));
}
