// The item bag: a paged panel of 7 x 4 item icons with page buttons and the jewel count.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "state/CGDataCallBack.h"

namespace eng {
class Menu;
class SpriteFrame;
}  // namespace eng
class CMenuItemFrame;
class CMoneyInfo;

class CBag : public eng::Sprite, public CGDataCallBack {
public:
    static constexpr int kColumns = 7, kRows = 4, kPageCells = kColumns * kRows;

    // A new autoreleased bag on the cached frame of that full name; null when there is none.
    static CBag* bagWithSpriteFrameName(const char* frameName);
    // A new autoreleased bag on the frame; null when the frame is null.
    static CBag* bagWithSpriteFrame(eng::SpriteFrame* frame);
    // Leaves the live game values.
    ~CBag() override;

    // Copies the list and shows it on the current page.
    void Update(const std::vector<uint16_t>& items);
    // The wallet shows the open save's money.
    void Refresh();
    // The list index of the cell under a point of the parent's space, or -1; on the last page it
    // may lie past the list's end.
    int GetBagPos(const eng::Point& point) const;
    // The list index of a cell of the current page.
    int ToRealItemPos(int cell) const { return m_page * kPageCells + cell; }
    // The middle of a cell of the page (0..27, row by row from the top left), in the bag's own space.
    static eng::Point CellCentre(int cell);

    // Page buttons.
    virtual void OnPre(eng::Object* sender);
    virtual void OnNext(eng::Object* sender);
    // Any money-bag notice refreshes the wallet.
    void OnMoneyBagChanged(int value) override;

    int GetPage() const { return m_page; }
    const std::vector<uint16_t>& GetItems() const { return m_items; }
    // The icon of a cell of the page (0..27), or null before the cell first shows an item.
    eng::Sprite* GetIcon(int cell) const { return m_icons[cell]; }
    CMenuItemFrame* GetPreButton() const { return m_preButton; }
    CMenuItemFrame* GetNextButton() const { return m_nextButton; }
    CMoneyInfo* GetWallet() const { return m_wallet; }

private:
    CBag() = default;
    // Builds the menu with its buttons and the wallet and joins the live game values.
    void Build();
    void CheckPreAndNextBtn();
    // Shows the list from index first on the page.
    void InitShop(int first);
    void ShowShop();
    eng::Sprite* AddSprite(const char* frameName, const eng::Point& point, eng::Node* parent);
    CMenuItemFrame* AddMenuItem(const char* frameName, eng::Object* target, eng::MenuHandler selector,
                                const eng::Point& point, int states);

    eng::Menu* m_menu = nullptr;
    CMenuItemFrame* m_preButton = nullptr;
    CMenuItemFrame* m_nextButton = nullptr;
    CMoneyInfo* m_wallet = nullptr;
    uint16_t m_pageItems[kPageCells] = {};
    eng::Sprite* m_icons[kPageCells] = {};
    int m_page = 0;
    std::vector<uint16_t> m_items;
};
