// The inventory screen: the saved bag's 100 cells; a tapped item can be dropped for good.
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "screens/CItemInfoDialogCallBack.h"
#include "ui/CBaseScene.h"

class CBag;
class CItemInfoDialog;

class CInventoryScene : public CBaseScene, public CItemInfoDialogCallBack {
public:
    // The screen of the owner showing the open save's bag.
    explicit CInventoryScene(CSceneCallBack* owner);
    // Deletes the dialog and removes its children with clean-up.
    ~CInventoryScene() override;

    // The world map (code 0).
    void OnClose() override;
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The equipment screen (code 10).
    virtual void OnEquip(eng::Object* sender);
    // "drop" throws the item of the last dialog away.
    void OnItemInfoClick(const std::string& name) override;
    // Empties a cell of the saved bag without refund, counts the drop and writes the slot.
    void Sell(int cell);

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
