// The info bar along the top row and the observers that refresh it.
#include <string>

#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnergyPool.h"

namespace {

constexpr int kInfoWidth = 3;
constexpr Globaldef::Point kInfoCell{0, 7};

}  // namespace

void BattleScene::CreateInfobar() {
    m_infoBar.SetMapPos(kInfoCell);
    // Pointers to members let one loop both build each read-out and store it in its own field.
    const struct {
        fund::stshared_ptr<CInfoText> BattleScene::*slot;
        const char* icon;
    } texts[] = {{&BattleScene::m_moneyText, "bag.png"},
                 {&BattleScene::m_lifeText, "life.png"},
                 {&BattleScene::m_waveText, "wave.png"},
                 {&BattleScene::m_energyText, "energy.png"}};
    for (const auto& text : texts) {
        // The field and the bar share the read-out: observers write through the field, while the
        // bar places it. Uninit has to let go of both.
        this->*text.slot = fund::stshared_ptr<CInfoText>(new CInfoText(m_owner, text.icon, kInfoWidth, CInfoText::RIGHT));
        m_infoBar.AddItem(this->*text.slot);
    }
}

void BattleScene::OnEnergyChanged(float energy) {
    if (!m_energyText) return;
    // The cast drops the fraction, so 7.9 of 10 shows as "7/10" and a point appears only once it
    // is full.
    const std::string shown =
        std::to_string(static_cast<int>(energy)) + "/" + std::to_string(CEnergyPool::Instance().GetMaxEnergy());
    m_energyText->SetValue(shown.c_str());
}

void BattleScene::OnMoneyChanged(float money) {
    if (!m_moneyText) return;
    m_moneyText->SetValue(static_cast<int>(money));
    // Refreshes the buttons at once, with no time passed, so that what can be paid for follows the
    // new money.
    m_ctrlBar.tick(0);
}

void BattleScene::OnJewelChanged(int jewel) {
    if (m_jewelText) m_jewelText->SetValue(jewel);
}

void BattleScene::OnLifeChanged(int life) {
    if (!m_lifeText) return;
    m_lifeText->SetValue(life);
    // OnEnd only marks the battle, so the soldiers and the wave stay whole while the code that
    // took the last life is still running.
    if (life == 0) OnEnd();
}

void BattleScene::OnWaveChanged(int wave) {
    if (!m_waveText) return;
    m_waveText->SetValue(wave);
    // EndBattle derives the endless stars from this number, so it is more than a display value.
    m_waveNumber = wave;
}
