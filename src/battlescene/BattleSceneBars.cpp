// The control and spell bars: exit, run and speed buttons, then one drag button per enabled
// soldier kind; one drag button per learned spell.
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CDButton.h"

namespace {

constexpr Globaldef::Point kCtrlBarCell{0, 0};
constexpr Globaldef::Point kSkillBarCell{9, 0};

using StateButton = CDButton<fund::BindMember0<BattleScene, void (BattleScene::*)(int)>>;

}  // namespace

void BattleScene::CreateCtrlbar() {
    m_ctrlBar.SetMapPos(kCtrlBarCell);
    const struct {
        const char* frame;
        int states;
        void (BattleScene::*click)(int);
    } buttons[] = {{"close", 1, &BattleScene::OnExitClick},
                   {"run", 2, &BattleScene::OnRunClick},
                   {"x", 2, &BattleScene::OnX1Click}};
    for (const auto& b : buttons)
        m_ctrlBar.AddItem(CCtrlBar::ItemPtr(new StateButton(m_owner, b.frame, b.states, {this, b.click})));
}

void BattleScene::CreateSkillbar() { m_skillBar.SetMapPos(kSkillBarCell); }
