// Spells: a drop pays the spell and shows its effect; the effect's end casts it on the wave.
#include "battlemodel/CEffect.h"
#include "battlemodel/CMagicEffect.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CMagic.h"
#include "core/CAudio.h"
#include "core/TouchHelper.h"
#include "engine/TileMap.h"
#include "rules/SkillType.h"

namespace {

constexpr int kSpellEffectZ = 1000;

// The cast sound of a spell type.
void PlayCastSound(int type) {
    switch (type) {
        case Globaldef::SKILL_FREEZE: CAudio::Instance().Freeze(); break;
        case Globaldef::SKILL_BOMB: CAudio::Instance().Bomb(); break;
        case Globaldef::SKILL_FLAME: CAudio::Instance().Flame(); break;
        default: break;
    }
}

}  // namespace

// The cost is taken here, when the spell is dropped, so that two drops within one effect's time
// cannot both spend the same energy; a drop the pool cannot pay does nothing.
void BattleScene::OnMagic(int type, const Globaldef::Point& cell) {
    if (m_ended || !m_wave || !m_mapNode) return;
    const CMagic magic(type);
    if (!magic.IsEnabled() || !magic.Pay()) return;
    Resume();
    fund::stshared_ptr<CEffect>& place = FreeEffectPlace();
    const eng::Point at = TouchHelper::ScreenConvert(magic.AdjustPos(cell));
    const unsigned key = m_pendingSpells.Push(MagicParam{type, cell});
    place = fund::stshared_ptr<CEffect>(
        new CMagicEffect(m_mapNode.get(), magic.GetTextureName().c_str(), at, kSpellEffectZ, this, key));
    PlayCastSound(type);
}

fund::stshared_ptr<CEffect>& BattleScene::FreeEffectPlace() {
    for (auto& effect : m_spellEffects) {
        if (effect && !effect->IsEnd()) continue;
        effect.release();
        return effect;
    }
    m_spellEffects.emplace_back();
    return m_spellEffects.back();
}

bool BattleScene::CanCastMagic(const Globaldef::Point&) { return true; }

// An effect that ends after the battle has ended casts nothing.
void BattleScene::OnEffectEnd(unsigned id) {
    if (!m_wave || m_ended) return;
    MagicParam spell;
    if (m_pendingSpells.Pop(id, spell)) CMagic(spell.type).Cast(spell.cell, m_wave);
}
