// The control and spell bars: exit, run and speed buttons, then one drag button per enabled
// soldier kind; one drag button per learned spell.
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CDButton.h"
#include "battlescene/CDragButton.h"
#include "battlescene/CMagic.h"
#include "core/WayOut.h"
#include "rules/CSoliderData.h"
#include "rules/EnabledKinds.h"

namespace {

// Fills the two bars with buttons that are bound to this layer's own methods. A click button hands
// its new state to its handler; a drag button asks its drop test about the cells it hovers and
// calls its drop handler when the finger lifts. The kind or spell is bound into the drop call, so
// one handler serves all drag buttons of a bar.
constexpr Globaldef::Point kCtrlBarCell{0, 0};
constexpr Globaldef::Point kSkillBarCell{9, 0};
constexpr int kDragStates = 2;  // 0 payable, 1 not
constexpr int kSpells[] = {6, 7, 8};  // flame, freeze, bomb

using StateButton = CDButton<fund::BindMember0<BattleScene, void (BattleScene::*)(int)>>;
using DropCall = fund::BindMember1<BattleScene, void (BattleScene::*)(int, const Globaldef::Point&), int>;
using DropTest = fund::BindMemberRet0<BattleScene, bool (BattleScene::*)(const Globaldef::Point&), bool>;
using SoliderButton = CDragButton<DropCall, Globaldef::SoliderInfo, DropTest>;
using MagicButton = CDragButton<DropCall, CMagic, DropTest>;

}  // namespace

void BattleScene::CreateCtrlbar() {
    m_ctrlBar.SetMapPos(kCtrlBarCell);
    // The order of the entries is the buttons' index on the bar: ShowRunState addresses kRunButton
    // and IsOnExitButton compares with kExitButton, so the two must change together.
    const struct {
        const char* frame;
        int states;
        // Receives the state just stepped to: 1 makes OnRunClick pause and OnX1Click set the speed
        // to 2.0.
        void (BattleScene::*click)(int);
    } buttons[kFirstKindButton] = {{"close", 1, &BattleScene::OnExitClick},   // kExitButton
                                   {"run", 2, &BattleScene::OnRunClick},      // kRunButton
                                   {"x", 2, &BattleScene::OnX1Click}};        // kSpeedButton
    for (const auto& b : buttons) {
        auto* button = new StateButton(m_owner, b.frame, b.states, {this, b.click});
        m_ctrlBar.AddItem(CCtrlBar::ItemPtr(button));
        if (b.click == &BattleScene::OnExitClick) wayout::Declare(button->GetSprite(), false);  // the battle takes no key
    }
    for (int kind : EnabledKinds::List()) {
        // The first level supplies the range and price text, and its price is what OnAddSolider
        // charges.
        const Globaldef::SoliderInfo info = CSoliderData::Instance().GetSoliderInfo(kind).front();
        m_ctrlBar.AddItem(CCtrlBar::ItemPtr(new SoliderButton(m_owner, info.filename.c_str(), kDragStates, kind,
                                                              DropCall(this, &BattleScene::OnAddSolider, kind), info,
                                                              DropTest(this, &BattleScene::CanPlaceSolider), false)));
    }
}

void BattleScene::CreateSkillbar() {
    m_skillBar.SetMapPos(kSkillBarCell);
    for (int type : kSpells) {
        const CMagic magic(type);
        // A skipped spell leaves no gap, so a button's place on the bar does not tell its spell;
        // the bound type does.
        if (!magic.IsEnabled()) continue;
        m_skillBar.AddItem(CCtrlBar::ItemPtr(new MagicButton(m_owner, magic.GetIconName().c_str(), kDragStates, type,
                                                             DropCall(this, &BattleScene::OnMagic, type), magic,
                                                             DropTest(this, &BattleScene::CanCastMagic), true)));
    }
}

void BattleScene::cleanup() {
    eng::Layer::cleanup();
    m_ctrlBar.Clear();
    m_skillBar.Clear();
}
