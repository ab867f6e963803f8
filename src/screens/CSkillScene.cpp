/*
 * Shows the open save's skills as a grid of buttons and sells the next level of the chosen one. A
 * tap runs through SkillSelect, which fills the description and price and ends in CheckUpgrade,
 * where the choice between the two buttons sharing one place is made. OnUpgrade changes the save
 * first and then announces the new money, which returns here through OnMoneyBagChanged before the
 * buttons are redrawn. The description and price labels are null until the first selection and are
 * created together.
 */
#include "screens/CSkillScene.h"

#include <string>

#include "app/CSceneCallBack.h"
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/Design.h"
#include "core/WayOut.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "rules/CEventData.h"
#include "rules/CSkillData.h"
#include "screens/CMoneyInfo.h"
#include "screens/CSkillMenuItem.h"
#include "screens/ScreenMenu.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CMenuItemFrame.h"
#include "ui/TextColour3.h"
#include "util/Random48.h"

namespace {

constexpr int kColumns = 4;
constexpr float kColumnX = 65, kColumnStep = 115, kRowY = 240, kRowStep = 60;
constexpr int kTiltRange = 10, kTiltOffset = 5;  // a tilt of -5 to 4 degrees
const eng::Point kButtonPoint{390, 40};          // "getmore" and "upgrade" share it
const eng::Point kTitlePoint{240, 295};
const eng::Point kWalletPoint{340, 290};
const eng::Point kDescriptionPoint{10, 60};
const eng::Point kPricePoint{95, 20};
constexpr float kTitleSize = 25, kDescriptionSize = 14;
constexpr int kDisabledPicture = 2, kNormalPicture = 0;

int SkillByte(int type) { return CGStorageData::Instance().gameData.skill[static_cast<size_t>(type)]; }

int SelectedType(const CSkillMenuItem* item) { return SkillTypeFromName(item->GetName()); }

}  // namespace

// Join comes last because a money notice uses the wallet and both buttons at once. Init must
// precede Check, which dereferences every entry of m_items.
CSkillScene::CSkillScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::KeyDispatcher::shared().addDelegate(this);
    if (eng::Sprite* back = eng::Sprite::createWithFrameName("medalbackground.png")) {
        addChild(back, 0);
        back->setPosition(kDesignCentreX, kDesignCentreY);
    }
    m_menu = AddScreenMenu(this);
    wayout::Declare(AddScreenButton(m_menu, "close", this,
                                    eng::menuHandler(&CSkillScene::OnClose), AdaptPoint({20, 300})));
    m_getMore = AddScreenButton(m_menu, "getmore", this, eng::menuHandler(&CSkillScene::OnGetMore), kButtonPoint);
    m_upgrade = AddScreenButton(m_menu, "upgrade", this, eng::menuHandler(&CSkillScene::OnUpgrade), kButtonPoint);
    // Nothing is selected yet, so neither button applies; CheckUpgrade later shows at most one of
    // them.
    m_getMore->setVisible(false);
    m_upgrade->setVisible(false);
    eng::TextLabel* title = eng::TextLabel::create("Skills", "Arial", kTitleSize);
    addChild(title, 0);
    title->setPosition(kTitlePoint);
    m_wallet = CMoneyInfo::Node();
    addChild(m_wallet, 0);
    m_wallet->setPosition(kWalletPoint);
    m_wallet->SetMoney(CGStorageData::Instance().money);
    Init();
    Check();
    CGData::Instance().Join(this);
}

// CGData keeps plain observer pointers, so leaving is required: a later notice would otherwise
// call a destroyed scene.
CSkillScene::~CSkillScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    CGData::Instance().Leave(this);
    removeAllChildren(true);
}

void CSkillScene::Init() {
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        const int b = SkillByte(type);
        CSkillMenuItem* item = CSkillMenuItem::itemFromLevel(SkillNameFromType(static_cast<unsigned>(type)).c_str(), b,
                                                             this, eng::menuHandler(&CSkillScene::SkillSelect));
        m_menu->addChild(item, 0);
        // Rows fill from the left and go downwards: type 5 is column 1, row 1, at x 65 + 115 = 180
        // and y 240 - 60 = 180; type 8 stands alone in the third row at (65, 120).
        item->setPosition(kColumnX + static_cast<float>(type % kColumns) * kColumnStep,
                          kRowY - static_cast<float>(type / kColumns) * kRowStep);
        item->setRotation(static_cast<float>(Random48::Draw() % kTiltRange - kTiltOffset));
        if (b == 0) item->SetDisplayFrame(kDisabledPicture);
        m_items[type] = item;
    }
}

void CSkillScene::Check() {
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        const int b = SkillByte(type);
        m_items[type]->SetLevel(b);
        m_items[type]->SetDisplayFrame(b == 0 ? kDisabledPicture : kNormalPicture);
    }
}

// Counts from the level shown on the button, not from the save's byte: a byte of 255 shows level
// 0, so level 1 is returned.
const Item* CSkillScene::NextLevel() const {
    if (!m_selected) return nullptr;
    return CSkillData::Instance().GetSkill(SelectedType(m_selected)).GetLevel(m_selected->GetLevel() + 1);
}

// Also called by OnUpgrade with the item already selected, to refresh text and price; the frame is
// then switched off and on again.
void CSkillScene::SkillSelect(eng::Object* sender) {
    auto* item = dynamic_cast<CSkillMenuItem*>(sender);
    if (!item) return;
    CAudio::Instance().ButtonClick();
    if (m_selected) m_selected->Select(false);
    m_selected = item;
    item->Select(true);

    const int type = SelectedType(item);
    const CSkill& skill = CSkillData::Instance().GetSkill(type);
    TextColour colour;
    std::string text = skill.GetDescribe(type, item->GetLevel(), colour);
    // The "Need" line brings its own line break, so a trailing one here would leave a blank line
    // between them.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!item->IsEnabled()) {
        text += "\nNeed: " + skill.GetCondition();
        colour = TextColours::Yellow;
    }
    // One test serves both labels, as m_price is created in the same branch as m_description.
    if (m_description) {
        m_description->setColor(ToColor3(colour));
        m_description->setString(text);
        m_description->setVisible(true);
        m_price->setVisible(true);
    } else {
        m_description = eng::TextLabel::create(text, "Arial", kDescriptionSize);
        m_description->setColor(ToColor3(colour));
        // Anchored at the left edge, so the text starts at x 10 whatever its length.
        m_description->setAnchorPoint({0, 0.5f});
        addChild(m_description, 0);
        m_description->setPosition(kDescriptionPoint);
        m_price = CMoneyInfo::Node();
        addChild(m_price, 0);
        m_price->setPosition(kPricePoint);
    }
    // At the last level there is no next one and the old amount stays in m_price, but CheckUpgrade
    // then hides it.
    if (const Item* next = skill.GetLevel(item->GetLevel() + 1))
        m_price->SetMoney(CMoney{next->buy_gold, next->buy_jewel});
    CheckUpgrade();
}

// A null next covers no selection, a locked skill and the last level alike; all of them hide the
// price and both buttons.
void CSkillScene::CheckUpgrade() {
    const Item* next = m_selected && m_selected->IsEnabled() ? NextLevel() : nullptr;
    const CGStorageData& save = CGStorageData::Instance();
    // Difficulty progress gates the purchase: a need_level of 1 requires battle 7 won at Normal or
    // higher.
    if (next && save.battleResult.GetMaxLevel() >= next->need_level) {
        m_price->setVisible(true);
        // Both currencies must suffice, and an exact match is enough: 100 gold and 2 jewels
        // against a price of 100 and 3 shows "getmore".
        const bool canPay = save.money.gold >= next->buy_gold && save.money.jewel >= next->buy_jewel;
        m_getMore->setVisible(!canPay);
        m_upgrade->setVisible(canPay);
        return;
    }
    // A money notice can arrive before the first selection, when m_price is still null.
    if (m_price) m_price->setVisible(false);
    m_getMore->setVisible(false);
    m_upgrade->setVisible(false);
}

// Relies on CheckUpgrade showing the button only while both prices are covered; the amounts are
// not compared again here.
void CSkillScene::OnUpgrade(eng::Object*) {
    CAudio::Instance().ButtonClick();
    if (!m_selected) return;
    const int type = SelectedType(m_selected);
    const Item* next = NextLevel();
    if (!next) return;
    CGStorageData& save = CGStorageData::Instance();
    // Upgrade goes before the charge, so a refusal leaves the money untouched.
    if (!save.gameData.Upgrade(type)) return;
    save.money.AddGold(-next->buy_gold);
    save.money.AddJewel(-next->buy_jewel);
    save.SetDirty(true);
    // The observers read the money from the save, so it must be charged by now. This scene's
    // button still has the old level during the notice; SetLevel and SkillSelect below bring the
    // price and buttons up to date.
    CGData::Instance().ToggleMoneyBag();
    CSkillData::Instance().Update();
    m_selected->SetLevel(SkillByte(type));
    SkillSelect(m_selected);
    CEventData::Instance().Check();
    // Refreshes all the buttons, not just the upgraded one.
    Check();
}

// The argument is a flag alternating between 0 and 1, not an amount, so the money is read from the
// save.
void CSkillScene::OnMoneyBagChanged(int) {
    m_wallet->SetMoney(CGStorageData::Instance().money);
    CheckUpgrade();
}

// BeginClose is left out because this scene stays beneath the store and must still be able to
// close afterwards.
void CSkillScene::OnGetMore(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_INAPP, 0);
}

void CSkillScene::OnClose(eng::Object*) {
    // Tested before the click, so a repeated close makes no sound and reports no second scene end.
    if (!BeginClose()) return;
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_MAP, 0);
}

bool CSkillScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    // The back key counts as handled even when the scene is already closing.
    return true;
}
