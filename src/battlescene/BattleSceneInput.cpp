// The player's touches on the battle layer, deployment, the sweep of sold soldiers and the exit
// box: filled by the battle input work. Until then the layer registers for touches but claims
// none, and no soldier can be placed.
#include "battlescene/BattleScene.h"
#include "battlescene/CSolider.h"
#include "engine/TouchDispatcher.h"

void BattleScene::registerWithTouchDispatcher() { eng::TouchDispatcher::shared().addDelegate(this, 0, true); }

bool BattleScene::touchBegan(eng::Touch*, eng::Event*) { return false; }

void BattleScene::touchMoved(eng::Touch*, eng::Event*) {}

void BattleScene::touchEnded(eng::Touch*, eng::Event*) {}

void BattleScene::touchCancelled(eng::Touch*, eng::Event*) {}

BattleScene::SoliderPtr BattleScene::GetSolider(const Globaldef::Point&) const { return SoliderPtr(); }

bool BattleScene::IsInMap(const Globaldef::Point&) const { return false; }

bool BattleScene::CanPlaceSolider(const Globaldef::Point&) { return false; }

void BattleScene::OnAddSolider(int, const Globaldef::Point&) {}

void BattleScene::DeleteSellSolider() {}

void BattleScene::OnExitClick(int) {}

void BattleScene::OnExitDialogClick(void*, int) {}

void BattleScene::OnChangeSoliderClick(int) {}
