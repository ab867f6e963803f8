// The equipment screen: five slots per soldier kind filled from the saved bag, and the kind's figures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "screens/CItemInfoDialogCallBack.h"
#include "state/CEquipUnit.h"
#include "ui/CBaseScene.h"

namespace eng {
class Sprite;
class TextLabel;
}  // namespace eng
class CBag;
class CItemInfoDialog;
class CMenuItemFrame;
struct Item;

class CEquipScene : public CBaseScene, public CItemInfoDialogCallBack {
public:
    static constexpr int kAttributes = 10;

    // The screen of the owner showing the first enabled kind.
    explicit CEquipScene(CSceneCallBack* owner);
    // Deletes the dialog and removes its children with clean-up.
    ~CEquipScene() override;

    // The world map (code 0).
    void OnClose() override;
    // The shop (code 9).
    virtual void OnShop(eng::Object* sender);
    // The inventory (code 11).
    virtual void OnInventory(eng::Object* sender);
    // "equipbtn" equips the picked bag item, "unequipbtn" takes the slot's item back; the picker closes.
    void OnItemInfoClick(const std::string& name) override;
    // A kind button: click, then Choose.
    virtual void OnChoose(eng::Object* sender);

    // Shows the kind of a kind button.
    void Choose(eng::Object* sender);
    // Shows the chosen kind's slots, then its figures.
    void ShowEquipItems();
    // Shows the chosen kind's figures at its first level.
    void ShowAttr();
    // The slot 0..4 under a design point, or -1.
    int GetSlot(const eng::Point& point) const;
    // Closes the bag picker and the dialog opened from it; the kind buttons take taps again.
    void HideBag();
    // An "Arial" label on the scene at point; left-anchored labels are anchored at their left middle.
    eng::TextLabel* AddLabel(const char* text, const eng::Point& point, int size, bool leftAnchored,
                             const eng::Color3& colour);
    // Puts the bag cell's item into a slot of the chosen kind, or opens the next slot with an unlocking item.
    void Equip(int bagIndex, int slot);
    // Takes a slot's item of the chosen kind back into the first empty bag cell.
    void Unequip(int slot);

    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The picker, or null while it is closed.
    CBag* GetBag() const { return m_bag; }
    // The last dialog, or null.
    CItemInfoDialog* GetDialog() const { return m_dialog.get(); }
    const std::vector<CMenuItemFrame*>& GetKindButtons() const { return m_kindButtons; }
    // The soldier kind shown, or -1 when no kind is offered.
    int GetChosenKind() const;
    eng::Sprite* GetIconFrame() const { return m_iconFrame; }
    eng::Sprite* GetSlotIcon(int slot) const { return m_slotIcons[slot]; }
    eng::TextLabel* GetValueLabel(int row) const { return m_valueLabels[row]; }

private:
    // The chosen kind's equipment, or null when no kind is offered.
    CEquipUnit* ChosenUnit() const;
    // Enables or disables every kind button.
    void EnableKindButtons(bool enabled);
    // Opens the picker on the saved bag.
    void ShowBag();
    // Replaces the dialog by one of the item with the button and "cancel".
    void OpenDialog(const Item& item, const char* button);

    CBag* m_bag = nullptr;
    std::unique_ptr<CItemInfoDialog> m_dialog;
    eng::Point m_touchPoint;
    std::vector<CMenuItemFrame*> m_kindButtons;
    std::vector<int> m_kinds;  // the soldier kind of each kind button
    int m_chosen = 0;
    eng::Sprite* m_iconFrame = nullptr;
    eng::Sprite* m_slotIcons[CEquipUnit::kSlots] = {};
    eng::Point m_slotPoints[CEquipUnit::kSlots];
    eng::TextLabel* m_valueLabels[kAttributes] = {};
    int m_slotIndex = 0;
    int m_bagIndex = 0;
};
