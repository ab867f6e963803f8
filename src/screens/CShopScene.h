// The shop screen: the shop list in an item bag; a tapped item is bought with gold and jewels.
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "screens/CItemInfoDialogCallBack.h"
#include "ui/CBaseScene.h"

class CBag;
class CItemInfoDialog;

class CShopScene : public CBaseScene, public CItemInfoDialogCallBack {
public:
    // The screen of the owner showing the open save's shop list.
    explicit CShopScene(CSceneCallBack* owner);
    // Deletes the dialog and removes its children with clean-up.
    ~CShopScene() override;

    // The world map (code 0).
    void OnClose() override;
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);
    // The inventory (code 11).
    virtual void OnInventory(eng::Object* sender);
    // "buy" buys the item of the last dialog; "getmore" pushes the in-app store (code 12).
    void OnItemInfoClick(const std::string& name) override;
    // Buys one of the shop list's item at index into the first empty bag cell, when both prices are covered.
    void Buy(int index);

    // Takes touches on the bag's grid; a lifted finger on an item opens its dialog.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;

    CBag* GetBag() const { return m_bag; }
    // The last dialog, or null.
    CItemInfoDialog* GetDialog() const { return m_dialog.get(); }
    int GetSelected() const { return m_selected; }

private:
    CBag* m_bag = nullptr;
    std::unique_ptr<CItemInfoDialog> m_dialog;
    eng::Point m_touchPoint;
    int m_selected = 0;
};
