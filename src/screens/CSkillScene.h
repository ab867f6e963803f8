// The skill screen: nine skill buttons, the chosen skill's text and price, upgrade and get-more.
#pragma once

#include "engine/KeyDelegate.h"
#include "rules/SkillType.h"
#include "state/CGDataCallBack.h"
#include "ui/ClosingScene.h"

namespace eng {
class Menu;
class Object;
class TextLabel;
}  // namespace eng
class CMenuItemFrame;
class CMoneyInfo;
class CSceneCallBack;
class CSkillMenuItem;
struct Item;

class CSkillScene : public ClosingScene, public CGDataCallBack, public eng::KeyDelegate {
public:
    // Builds the screen from the open save and joins the live game values.
    explicit CSkillScene(CSceneCallBack* owner);
    // Leaves the keys and the live game values.
    ~CSkillScene() override;

    // Click, then the world map (code 0); once only.
    virtual void OnClose(eng::Object* sender);
    // A tap on a skill button: select it, describe it and price its next level.
    virtual void SkillSelect(eng::Object* sender);
    // Buys the next level of the selected skill.
    virtual void OnUpgrade(eng::Object* sender);
    // Click, then the in-app store pushed over this scene (code 12); every tap asks again.
    virtual void OnGetMore(eng::Object* sender);
    // The wallet shows the save's money again and the buttons follow it.
    void OnMoneyBagChanged(int value) override;
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // Builds the nine skill buttons.
    void Init();
    // Shows the save's nine skill bytes on the buttons.
    void Check();
    // Shows the price and "upgrade" or "getmore" as the selected skill allows.
    void CheckUpgrade();

    // The button of a skill type 0..8.
    CSkillMenuItem* GetSkillItem(int type) const { return m_items[type]; }
    CSkillMenuItem* GetSelected() const { return m_selected; }
    eng::TextLabel* GetDescription() const { return m_description; }
    CMoneyInfo* GetPrice() const { return m_price; }
    CMoneyInfo* GetWallet() const { return m_wallet; }
    CMenuItemFrame* GetGetMoreButton() const { return m_getMore; }
    CMenuItemFrame* GetUpgradeButton() const { return m_upgrade; }

private:
    // The next level of the selected skill, or null.
    const Item* NextLevel() const;

    CSceneCallBack* m_owner;
    eng::Menu* m_menu = nullptr;
    CSkillMenuItem* m_items[Globaldef::kSkillCount] = {};
    CSkillMenuItem* m_selected = nullptr;
    eng::TextLabel* m_description = nullptr;
    CMoneyInfo* m_price = nullptr;
    CMoneyInfo* m_wallet = nullptr;
    CMenuItemFrame* m_getMore = nullptr;
    CMenuItemFrame* m_upgrade = nullptr;
};
