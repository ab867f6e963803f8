// What the inventory and the shop share: one item bag on the screen whose tapped item opens the item dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "screens/CItemInfoDialogCallBack.h"
#include "ui/CBaseScene.h"

class CBag;
class CItemInfoDialog;
struct Item;

class ItemBagScreen : public CBaseScene, public CItemInfoDialogCallBack {
public:
    // Deletes the dialog and removes its children with clean-up.
    ~ItemBagScreen() override;

    // Takes a touch that begins on the bag's grid and follows its finger; each screen's touchEnded opens the
    // dialog of the item under the lifted finger.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;

    CBag* GetBag() const { return m_bag; }
    // The last dialog, or null.
    CItemInfoDialog* GetDialog() const { return m_dialog.get(); }
    // The bag position whose dialog was opened last; 0 before the first.
    int GetSelected() const { return m_selected; }

protected:
    explicit ItemBagScreen(CSceneCallBack* owner);

    // Places the item bag at the screens' bag point and fills it with items; none when its picture is missing.
    void AddBag(const std::vector<uint16_t>& items);
    // The bag position under the last touch point, or -1.
    int TouchedPos() const;
    // Selects pos and replaces the dialog by one of the item with the button and "cancel".
    void OpenDialog(int pos, const Item& item, const char* button);

private:
    CBag* m_bag = nullptr;
    std::unique_ptr<CItemInfoDialog> m_dialog;
    eng::Point m_touchPoint;
    int m_selected = 0;
};
