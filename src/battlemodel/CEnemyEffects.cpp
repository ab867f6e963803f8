// The effects an enemy owns: its list and the makers of each kind.
#include "battlemodel/CArrow.h"
#include "battlemodel/CBezier.h"
#include "battlemodel/CBlow.h"
#include "battlemodel/CBodyEffect.h"
#include "battlemodel/CCriEffect.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CFire.h"
#include "battlemodel/CFlyEffect.h"
#include "battlemodel/CHeadEffect.h"
#include "battlemodel/CLight.h"
#include "battlemodel/CMissile.h"
#include "engine/Sprite.h"

namespace {
// Shared by the makers below, so their effects have the same z order.
constexpr int kEffectZ = 1000;
}

// Takes over the effect: callers pass a fresh pointer and must not delete it. Reusing an ended
// slot keeps the list from growing with each shot.
void CEnemy::AddEffect(CEffect* effect) {
    // While an effect reports its end, ended effects may still be running their last call.
    if (m_reporting == 0)
        for (EffectPtr& slot : m_effects)
            if (!slot || slot->IsEnd()) {
                slot = EffectPtr(effect);
                return;
            }
    m_effects.push_back(EffectPtr(effect));
}

// An empty list counts as ended, while one running effect leaves the whole list as it is. Don't
// call it from an effect's report, since clearing could release the effect that is still
// reporting.
bool CEnemy::AllEffectIsEnd() {
    for (const EffectPtr& e : m_effects)
        if (e && !e->IsEnd()) return false;
    m_effects.clear();
    return true;
}

void CEnemy::SetEffectAcc(float factor) {
    // The stored factor starts at 0, so the first other factor gets through. Effects made later
    // take GetAccRate() in their constructors where they need it.
    if (factor == m_effectFactor) return;
    m_effectFactor = factor;
    for (const EffectPtr& e : m_effects)
        if (e && !e->IsEnd()) e->SetAcc(factor);
}

// key must come from m_pending.Push, as the effect's end hands it to OnEffectEnd to find the shot.
// The callback is set before the effect joins the list.
void CEnemy::AddQueued(CEffect* effect, unsigned int key) {
    effect->SetCallback(this, key);
    AddEffect(effect);
}

void CEnemy::AddArrowEffect(const char* name, eng::Point from, unsigned int key) {
    AddQueued(new CArrow(m_parent.get(), name, m_sprite.get(), from, kEffectZ, GetAccRate()), key);
}

void CEnemy::AddMissileEffect(const char* name, eng::Point from, unsigned int key) {
    AddQueued(new CMissile(m_parent.get(), name, m_sprite.get(), from, kEffectZ, GetAccRate()), key);
}

void CEnemy::AddBezierEffect(const char* name, eng::Point from, unsigned int key) {
    AddQueued(new CBezier(m_parent.get(), name, m_sprite.get(), from, kEffectZ, GetAccRate()), key);
}

void CEnemy::AddFireEffect(const char* name, eng::Point from, unsigned int key) {
    AddQueued(new CFire(m_parent.get(), name, m_sprite.get(), from, kEffectZ, GetAccRate()), key);
}

void CEnemy::AddLightEffect(const char* name, eng::Node* attacker, unsigned int key) {
    // Gets the attacker's node instead of a point, because CLight reads the starting place itself.
    AddQueued(new CLight(m_parent.get(), name, attacker, m_sprite.get(), kEffectZ, GetAccRate()), key);
}

void CEnemy::AddBlowEffect(const char* name, eng::Point at) {
    // No callback is set, so the end of a blast lands no shot.
    AddEffect(new CBlow(m_parent.get(), name, m_sprite.get(), at, kEffectZ, GetAccRate()));
}

void CEnemy::AddCriEffect(const char* name, eng::Point at) {
    // Given a point and not the sprite, so the mark stays where the hit happened while the enemy
    // walks on.
    AddEffect(new CCriEffect(m_parent.get(), name, at, kEffectZ));
}

void CEnemy::AddFlyEffect(const char* name, eng::Point to) {
    // Starts at the sprite's present position; the last argument asks for the 20 × 20 size.
    AddEffect(new CFlyEffect(m_parent.get(), name, m_sprite->position(), to, kEffectZ, true));
}

void CEnemy::AddBodyEffect(const char* name, float duration) {
    // The sprite itself is the parent, so the mark moves with it.
    AddEffect(new CBodyEffect(m_sprite.get(), name, kEffectZ, duration, GetAccRate()));
}

void CEnemy::AddHeadEffect(const char* name, eng::Point offset, float duration) {
    AddEffect(new CHeadEffect(m_parent.get(), name, m_sprite.get(), offset, kEffectZ, duration, GetAccRate()));
}
