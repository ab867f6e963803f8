// The control and spell bars' buttons: filled by the battle input work. Until then both bars
// stay empty at their cells.
#include "battlescene/BattleScene.h"

namespace {

constexpr Globaldef::Point kCtrlBarCell{0, 0};
constexpr Globaldef::Point kSkillBarCell{9, 0};

}  // namespace

void BattleScene::CreateCtrlbar() { m_ctrlBar.SetMapPos(kCtrlBarCell); }

void BattleScene::CreateSkillbar() { m_skillBar.SetMapPos(kSkillBarCell); }
