// A base screen for arranging the saved bag by dragging: five pages of 5 x 4 icons, the save's
// gold and jewels, and a held item's icon and tooltip following the finger. What a drag picks up
// and what a drop does belong to a derived screen.
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/KeyDelegate.h"
#include "engine/MenuItem.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TouchDelegate.h"
#include "state/CGDataCallBack.h"

namespace eng {
class BatchNode;
class Menu;
class Sprite;
class TextLabel;
}  // namespace eng
class CItemInfoBoard;
class CMenuItemFrame;
class CSceneCallBack;
struct Item;

// A place a derived screen names; kind 0 is no place.
struct DragSlot {
    int kind = 0;
    int index = 0;
    bool operator==(const DragSlot& o) const { return kind == o.kind && index == o.index; }
    bool operator!=(const DragSlot& o) const { return !(*this == o); }
};

class CDragScene : public eng::Scene,
                   public eng::TouchDelegate,
                   public CGDataCallBack,
                   public eng::KeyDelegate {
public:
    static constexpr int kColumns = 5, kRows = 4, kPageCells = kColumns * kRows, kPages = 5;

    // Takes keys and touches, joins the live game values and shows page 0.
    explicit CDragScene(CSceneCallBack* owner);
    // Leaves keys, touches and the live game values; takes the tooltip and every child off.
    ~CDragScene() override;

    // Page buttons: click, then the page before or after.
    virtual void OnPre(eng::Object* sender);
    virtual void OnNext(eng::Object* sender);
    // Click, then the world map (code 0).
    virtual void OnClose(eng::Object* sender);
    // Shows the save's gold and jewels again.
    void OnMoneyBagChanged(int value) override;
    // The back key acts as OnClose; other keys are not handled.
    bool onKeyDown(int keyCode) override;

    // Picks up what GetDragSlot names; every touch is claimed.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // The held icon and tooltip follow the finger.
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    // Drops the held item on the slot under the icon, unless the finger never moved.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    // Lets go of the held item without a drop.
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The slot under p, with its item written into item; kind 0 when nothing can be picked up.
    virtual DragSlot GetDragSlot(const eng::Point& p, Item& item) = 0;
    // The slot under p where the held icon was released; kind 0 for none.
    virtual DragSlot GetDropSlot(const eng::Point& p) = 0;
    // Carries out a drop.
    virtual void MoveItem(const DragSlot& from, const DragSlot& to) = 0;

    // The bag entry of a cell of the page.
    int ToRealItemPos(int cell) const { return m_page * kPageCells + cell; }
    // The bag entry under a design point, or -1.
    int GetBagPos(const eng::Point& p) const;
    // Swaps two bag entries of the save (0..99), then shows the page again; the slot is not written.
    void SwitchItem(int a, int b);
    // Shows the page's 20 icons.
    void ShowItems();
    // Shows the save's gold and jewels.
    void ShowMoney();
    // Where the tooltip goes: the half of the screen away from the point.
    static eng::Point GetInfoBoardPos(const eng::Point& p);

    int GetPage() const { return m_page; }
    eng::Sprite* GetIcon(int cell) const { return m_icons[cell]; }
    eng::Sprite* GetDragIcon() const { return m_dragIcon; }
    CItemInfoBoard* GetBoard() const { return m_board.get(); }
    eng::BatchNode* GetBatch() const { return m_batch.get(); }
    eng::TextLabel* GetGoldLabel() const { return m_goldLabel; }
    eng::TextLabel* GetJewelLabel() const { return m_jewelLabel; }
    CMenuItemFrame* GetPreButton() const { return m_preButton; }
    CMenuItemFrame* GetNextButton() const { return m_nextButton; }

protected:
    // A sprite of name.png at p on the batch, or on the scene itself.
    eng::Sprite* AddSprite(const char* name, const eng::Point& p, bool onBatch);
    // An empty small "Arial" label anchored at its lower-left corner at p.
    eng::TextLabel* AddLabel(const eng::Point& p);
    // A framed button on the scene's menu at p.
    CMenuItemFrame* AddMenuItem(const char* name, eng::Object* target, eng::MenuHandler selector, const eng::Point& p,
                                int states);

private:
    // Lets go of what is held: the tooltip goes and the icon hides.
    void Release();

    CSceneCallBack* m_owner;
    eng::TextLabel* m_goldLabel = nullptr;
    eng::TextLabel* m_jewelLabel = nullptr;
    eng::Ref<eng::BatchNode> m_batch;
    CMenuItemFrame* m_preButton = nullptr;
    CMenuItemFrame* m_nextButton = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::Sprite* m_icons[kPageCells] = {};
    std::unique_ptr<CItemInfoBoard> m_board;
    int m_page = 0;
    DragSlot m_from;
    DragSlot m_to;
    eng::Sprite* m_dragIcon = nullptr;
    eng::Point m_touchBegin;
};
