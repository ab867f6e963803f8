/*
 * Keeps a paged grid of bag icons in step with the save and turns a touch into a pick-up, a carry
 * and a drop. The registrations made in the constructor bring in keys, touches and money changes,
 * and the destructor undoes them. Whatever changes the page or swaps entries ends in ShowItems,
 * which redraws from the save, so the icons hold no item state of their own. A touch runs from
 * touchBegan through touchMoved to touchEnded or touchCancelled. These share m_from, whose kind is
 * nonzero only while something is held.
 */
#include "screens/CDragScene.h"

#include <string>
#include <utility>

#include "app/CSceneCallBack.h"
#include "attr/Item.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "core/WayOut.h"
#include "engine/BatchNode.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TouchDispatcher.h"
#include "screens/ItemScreen.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CItemInfoBoard.h"
#include "ui/CMenuItemFrame.h"
#include "ui/ChildNodes.h"

namespace {
// The grid of the page in design space.
constexpr float kGridLeft = 253, kGridRight = 453, kGridBottom = 53, kGridTop = 213;
constexpr int kCell = 40;
constexpr float kHold = 40;  // the held icon stands this far above the finger
constexpr float kLabelSize = 11;
constexpr int kStates = 3;
const eng::Point kLeftBoard{120, 160}, kRightBoard{360, 160};
}  // namespace

CDragScene::CDragScene(CSceneCallBack* owner) : m_owner(owner), m_batch(CFrameMgr::CloneSpriteBatchNode("char.png")) {
    eng::KeyDispatcher::shared().addDelegate(this);
    CGData::Instance().Join(this);
    eng::TouchDispatcher::shared().addDelegate(this, 0, true);
    if (m_batch) addChild(m_batch.get(), 0);
    AddSprite("inventory", {360, 160}, true);
    AddSprite("bag_s", {340, 38}, true);
    AddSprite("jewel_s", {395, 38}, true);
    m_goldLabel = AddLabel({350, 30});
    m_jewelLabel = AddLabel({404, 30});
    // Needs both labels, since ShowMoney writes straight through their pointers.
    ShowMoney();
    m_menu = eng::Menu::create();
    addChild(m_menu, 0);
    m_menu->setPosition(0, 0);
    m_preButton = AddMenuItem("pre", this, eng::menuHandler(&CDragScene::OnPre), {272, 234}, kStates);
    // The scene opens on page 0, which has no page before it.
    m_preButton->setEnabled(false);
    m_nextButton = AddMenuItem("next", this, eng::menuHandler(&CDragScene::OnNext), {434, 234}, kStates);
    wayout::Declare(AddMenuItem("close", this, eng::menuHandler(&CDragScene::OnClose), {20, 295}, kStates));
    ShowItems();
}

CDragScene::~CDragScene() {
    eng::KeyDispatcher::shared().removeDelegate(this);
    CGData::Instance().Leave(this);
    // The tooltip was built on this scene, so it goes before the children are taken off.
    m_board.reset();
    eng::TouchDispatcher::shared().removeDelegate(this);
    if (m_batch) m_batch->removeAllChildren(true);
    removeAllChildren(true);
}

eng::Sprite* CDragScene::AddSprite(const char* name, const eng::Point& p, bool onBatch) {
    // Without a batch the sprite falls back to the scene itself, so callers need not test m_batch.
    eng::Node* parent = onBatch && m_batch ? static_cast<eng::Node*>(m_batch.get()) : this;
    return AddFrameSprite(parent, name, p);
}

eng::TextLabel* CDragScene::AddLabel(const eng::Point& p) {
    eng::TextLabel* label = eng::TextLabel::create("", "Arial", kLabelSize);
    label->setAnchorPoint({0, 0});
    addChild(label, 0);
    label->setPosition(p);
    return label;
}

CMenuItemFrame* CDragScene::AddMenuItem(const char* name, eng::Object* target, eng::MenuHandler selector,
                                        const eng::Point& p, int states) {
    return AddFrameButton(m_menu, name, target, selector, p, states);
}

void CDragScene::OnNext(eng::Object*) {
    if (m_page >= kPages - 1) return;
    CAudio::Instance().ButtonClick();
    // Both tests read the page being left. With five pages, stepping from page 3 to page 4
    // disables the next button, and stepping from page 0 enables the other one.
    if (m_page == 0) m_preButton->setEnabled(true);
    if (m_page == kPages - 2) m_nextButton->setEnabled(false);
    ++m_page;
    ShowItems();
}

void CDragScene::OnPre(eng::Object*) {
    if (m_page <= 0) return;
    CAudio::Instance().ButtonClick();
    if (m_page == 1) m_preButton->setEnabled(false);
    if (m_page == kPages - 1) m_nextButton->setEnabled(true);
    --m_page;
    ShowItems();
}

void CDragScene::OnClose(eng::Object*) {
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_MAP, 0);
}

bool CDragScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    // OnClose ignores its sender, so null will do; the call is virtual, so a derived screen's own
    // closing also answers the back key.
    OnClose(nullptr);
    return true;
}

void CDragScene::OnMoneyBagChanged(int) { ShowMoney(); }

void CDragScene::ShowMoney() {
    const CMoney& money = CGStorageData::Instance().money;
    m_goldLabel->setString(std::to_string(money.gold));
    m_jewelLabel->setString(std::to_string(money.jewel));
}

void CDragScene::ShowItems() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int cell = r * kColumns + c;
            // A reference into m_icons, so the sprite made below is stored for the next redraw. A
            // cell gets its sprite the first time it has an item to show; afterwards only frame
            // and visibility change.
            eng::Sprite*& icon = m_icons[cell];
            const Item* item = BagItem(ToRealItemPos(cell));
            if (!item) {
                if (icon && icon->isVisible()) icon->setVisible(false);
            } else if (icon) {
                icon->setDisplayFrame(CFrameMgr::Instance().GetFrame(item->filename));
                if (!icon->isVisible()) icon->setVisible(true);
            } else {
                // Row 0 is the top row, so y falls as r grows. Cell 7 is row 1, column 2: its left
                // edge is at 253 + 80 = 333 and its top edge at 213 - 40 = 173.
                icon = AddSprite(item->filename.c_str(),
                                 {kGridLeft + kCell * c + kCellCentre, kGridTop - kCell * r - kCellCentre}, true);
            }
        }
    }
}

int CDragScene::GetBagPos(const eng::Point& p) const {
    // The left and bottom edges belong to the grid, the right and top edges do not, which keeps
    // the column in 0..4 and the row in 0..3.
    if (!(p.x >= kGridLeft && p.x < kGridRight && p.y >= kGridBottom && p.y < kGridTop)) return -1;
    const int c = static_cast<int>(p.x - kGridLeft) / kCell;
    // Rows count from the top but y grows upwards, so q runs from 0 in the bottom row to -3 in the
    // top one. On page 2 the point (300, 100) gives c = 1 and q = -1, so cell 1 + 15 - 5 = 11 and
    // bag entry 51.
    const int q = static_cast<int>(p.y - kGridBottom) / -kCell;
    return ToRealItemPos(c + (kRows - 1) * kColumns + kColumns * q);
}

void CDragScene::SwitchItem(int a, int b) {
    if (a < 0 || a >= CItems::kCells || b < 0 || b >= CItems::kCells) return;
    CItems& items = CGStorageData::Instance().items;
    std::swap(items[a], items[b]);
    ShowItems();
}

eng::Point CDragScene::GetInfoBoardPos(const eng::Point& p) { return p.x < kDesignCentreX ? kRightBoard : kLeftBoard; }

bool CDragScene::touchBegan(eng::Touch* touch, eng::Event*) {
    CAudio::Instance().ButtonClick();
    const eng::Point p = TouchHelper::GetGlTouchPoint(touch);
    m_touchBegin = p;
    Item item;
    m_from = GetDragSlot(p, item);
    // The touch is still claimed, but with kind 0 the later move and end do nothing.
    if (m_from.kind == 0) return true;
    const eng::Point q{p.x, p.y + kHold};
    if (m_dragIcon) {
        m_dragIcon->setDisplayFrame(CFrameMgr::Instance().GetFrame(item.filename));
        m_dragIcon->setPosition(q);
        m_dragIcon->setVisible(true);
    } else {
        m_dragIcon = AddSprite(item.filename.c_str(), q, false);
    }
    // The old tooltip is deleted before the new one is built, so two never stand on the scene
    // together.
    m_board.reset();
    m_board = std::make_unique<CItemInfoBoard>(this, item);
    m_board->setPosition(GetInfoBoardPos(q));
    return true;
}

void CDragScene::touchMoved(eng::Touch* touch, eng::Event*) {
    if (m_from.kind == 0) return;
    const eng::Point p = TouchHelper::GetGlTouchPoint(touch);
    if (m_dragIcon) m_dragIcon->setPosition(p.x, p.y + kHold);
    if (m_board) m_board->setPosition(GetInfoBoardPos(p));
}

void CDragScene::touchEnded(eng::Touch*, eng::Event*) {
    if (m_from.kind == 0) return;
    // Copied because Release clears the kind in m_from.
    const DragSlot from = m_from;
    // A finger that never moved leaves the icon where the touch put it: no drop.
    const bool moved = m_dragIcon && m_dragIcon->position() != eng::Point(m_touchBegin.x, m_touchBegin.y + kHold);
    const eng::Point at = m_dragIcon ? m_dragIcon->position() : eng::Point();
    Release();
    if (!moved) return;
    // The drop is judged at the icon, 40 above the finger, not at the finger itself.
    m_to = GetDropSlot(at);
    if (m_to != from && m_to.kind != 0) MoveItem(from, m_to);
}

void CDragScene::touchCancelled(eng::Touch*, eng::Event*) { Release(); }

void CDragScene::Release() {
    m_board.reset();
    if (m_dragIcon) m_dragIcon->setVisible(false);
    // Ends the drag for touchMoved and touchEnded; the hidden icon is kept for the next pick-up.
    m_from.kind = 0;
}
