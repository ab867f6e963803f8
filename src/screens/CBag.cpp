/*
 * Shows a list of item ids in pages of 28 cells and turns a point back into a list index. Update
 * stores the list, InitShop copies the current page's ids into m_pageItems, and ShowShop turns
 * those into icons. The page buttons change m_page and repeat the last two steps, while
 * CheckPreAndNextBtn sets which button is enabled. The wallet is independent of the list and
 * follows the money notices that Build joins.
 */
#include "screens/CBag.h"

#include <algorithm>

#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "engine/Menu.h"
#include "engine/SpriteFrameCache.h"
#include "rules/CItemData.h"
#include "screens/CMoneyInfo.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CMenuItemFrame.h"
#include "ui/ChildNodes.h"

namespace {
// The cell grid in the bag's own space (origin at its lower-left corner).
constexpr float kGridLeft = 5, kGridRight = 376, kGridBottom = 34, kGridTop = 250;
// 7 columns of 53 fill 5..376 and 4 rows of 54 fill 34..250 exactly, so a point inside these
// bounds cannot give a column or row out of range.
constexpr int kCellWidth = 53, kCellHeight = 54;
constexpr float kIconLeft = 31, kIconTop = 223;  // the middle of the top-left cell
const eng::Point kPrePoint{28, 15}, kNextPoint{358, 15}, kWalletPoint{170, 15};
constexpr int kStates = 3;
}  // namespace

CBag* CBag::bagWithSpriteFrameName(const char* frameName) {
    return bagWithSpriteFrame(eng::SpriteFrameCache::shared().find(frameName ? frameName : ""));
}

CBag* CBag::bagWithSpriteFrame(eng::SpriteFrame* frame) {
    auto* bag = new CBag();
    if (!bag->initWithFrame(frame)) {
        delete bag;
        return nullptr;
    }
    bag->Build();
    return eng::autoreleased(bag);
}

void CBag::Build() {
    m_menu = eng::Menu::create();
    addChild(m_menu, 0);
    m_menu->setPosition(0, 0);
    m_preButton = AddMenuItem("platform_pre", this, eng::menuHandler(&CBag::OnPre), kPrePoint, kStates);
    m_nextButton = AddMenuItem("platform_next", this, eng::menuHandler(&CBag::OnNext), kNextPoint, kStates);
    m_wallet = CMoneyInfo::Node();
    addChild(m_wallet, 0);
    m_wallet->setPosition(kWalletPoint);
    m_wallet->SetMoney(CGStorageData::Instance().money);
    m_preButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    // Joined last: a money notice calls Refresh, which uses m_wallet unchecked.
    CGData::Instance().Join(this);
}

CBag::~CBag() { CGData::Instance().Leave(this); }

CMenuItemFrame* CBag::AddMenuItem(const char* frameName, eng::Object* target, eng::MenuHandler selector,
                                  const eng::Point& point, int states) {
    return AddFrameButton(m_menu, frameName, target, selector, point, states);
}

eng::Sprite* CBag::AddSprite(const char* frameName, const eng::Point& point, eng::Node* parent) {
    return AddFrameSprite(parent ? parent : this, frameName, point);
}

void CBag::Update(const std::vector<uint16_t>& items) {
    m_items = items;
    InitShop(m_page * kPageCells);
    CheckPreAndNextBtn();
}

void CBag::Refresh() { m_wallet->SetMoney(CGStorageData::Instance().money); }

void CBag::OnMoneyBagChanged(int) { Refresh(); }

void CBag::InitShop(int first) {
    // Cleared first so that a short last page keeps no old ids: 30 items on page 1 fill 2 cells. A
    // page past the end gives a negative count and stays empty.
    std::fill(std::begin(m_pageItems), std::end(m_pageItems), 0);
    const int n = std::min(static_cast<int>(m_items.size()) - first, kPageCells);
    for (int i = 0; i < n; ++i) m_pageItems[i] = m_items[static_cast<size_t>(first + i)];
    ShowShop();
}

void CBag::ShowShop() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int cell = r * kColumns + c;
            // An icon is created on the cell's first item, then hidden or given another frame
            // instead of being removed.
            eng::Sprite*& icon = m_icons[cell];
            const Item* item = CItemData::Instance().GetItem(m_pageItems[cell]);
            if (!item) {
                if (icon) icon->setVisible(false);
            } else if (icon) {
                icon->setDisplayFrame(CFrameMgr::Instance().GetFrame(item->filename));
                icon->setVisible(true);
            } else {
                icon = AddSprite(item->filename.c_str(), CellCentre(cell), nullptr);
            }
        }
    }
}

eng::Point CBag::CellCentre(int cell) {
    const int c = cell % kColumns, r = cell / kColumns;
    return {kIconLeft + static_cast<float>(kCellWidth * c), kIconTop - static_cast<float>(kCellHeight * r)};
}

void CBag::CheckPreAndNextBtn() {
    m_preButton->setEnabled(m_page != 0);
    // 28 items leave the button off, 29 turn it on.
    m_nextButton->setEnabled(static_cast<size_t>((m_page + 1) * kPageCells) < m_items.size());
}

void CBag::OnNext(eng::Object*) {
    CAudio::Instance().ButtonClick();
    ++m_page;
    CheckPreAndNextBtn();
    InitShop(m_page * kPageCells);
}

void CBag::OnPre(eng::Object*) {
    CAudio::Instance().ButtonClick();
    // Not range-checked here: the button being disabled on page 0 is what keeps the page from
    // going below 0.
    --m_page;
    CheckPreAndNextBtn();
    InitShop(m_page * kPageCells);
}

int CBag::GetBagPos(const eng::Point& point) const {
    const eng::Size size = contentSize();
    // The position is taken as the panel's middle, so half the size is added to measure from the
    // lower-left corner.
    const float lx = point.x - position().x + size.width * 0.5f;
    const float ly = point.y - position().y + size.height * 0.5f;
    if (!(lx >= kGridLeft && lx < kGridRight && ly >= kGridBottom && ly < kGridTop)) return -1;
    const int c = static_cast<int>(lx - kGridLeft) / kCellWidth;
    const int k = static_cast<int>(ly - kGridBottom) / kCellHeight;
    // Rows were counted from the bottom, but cells run from the top: lx 60, ly 240 gives c 1, k 3,
    // so cell 1, which is index 29 on page 1.
    return ToRealItemPos(c + kColumns * (kRows - 1 - k));
}
