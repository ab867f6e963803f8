/*
 * Builds the store's rows from the proxy's product list and lets one finger drag them up and down.
 * m_top, the index of the row in the top slot, is the only scroll state: SlotOf derives a row's
 * place from it, Move changes it, and Up puts the rows where SlotOf says. A drag starts in
 * touchBegan, is followed by touch id in touchMoved, and finishes in touchEnded or touchCancelled,
 * which both reset it through EndDrag. The close button and the back key both leave through
 * OnClose.
 */
#include "screens/CInappScene.h"

#include <algorithm>
#include <string>

#include "app/CSceneCallBack.h"
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "core/WayOut.h"
#include "engine/FileUtils.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "screens/CInAppProxy.h"
#include "screens/CLabelWithLabel.h"
#include "screens/ScreenMenu.h"
#include "state/CGStorageData.h"
#include "ui/CMenuItemFrame.h"

namespace {
constexpr float kRowX = 20;    // the rows' left edge
constexpr int kTopSlotY = 280; // the lower edge of the top slot

// The button picture of a product's row.
const char* ButtonFrame(const std::string& id) {
    if (id == "review") return "review";
    if (id == "freegold") return "get";
    return "buy";
}
}  // namespace

CInappScene::CInappScene(CSceneCallBack* owner) : m_owner(owner) {
    eng::TouchDispatcher::shared().addDelegate(this, 0, true);
    eng::KeyDispatcher::shared().addDelegate(this);
    eng::FileUtils::shared().setMissingFileNotice(false);
    if (CFrameMgr::Instance().GetFrame("medalbackground")) {
        eng::Sprite* background = eng::Sprite::createWithFrameName("medalbackground.png");
        background->setPosition(kDesignCentreX, kDesignCentreY);
        addChild(background, 0);
    }
    m_menu = AddScreenMenu(this);
    wayout::Declare(AddScreenButton(m_menu, "close", this,
                                    eng::menuHandler(&CInappScene::OnClose), AdaptPoint({20, 300})));
    Init();
}

CInappScene::~CInappScene() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    eng::KeyDispatcher::shared().removeDelegate(this);
    // This gives up only the rows' references; their labels and buttons are still children of the
    // scene until the next call removes them.
    m_rows.clear();
    removeAllChildren(true);
}

void CInappScene::Init() {
    const bool rewarded = CGStorageData::Instance().purchase.reviewRewarded != 0;
    for (const ProductInfo& product : CInAppProxy::Instance().GetProductInfos()) {
        // The store outlives this scene and may have listed the offer before it was rewarded, so
        // the open save is asked again here.
        if (product.id == "review" && rewarded) continue;
        fund::stshared_ptr<CLabelWithLabel> row(new CLabelWithLabel(this, product.GetDisplayInfo(),
                                                                    product.PriceString(), product.id, kRowWidth,
                                                                    kRowHeight, ButtonFrame(product.id)));
        if (!row->IsOk()) continue;
        // The size before the push is the new row's index, so a skipped product leaves no gap
        // between rows.
        row->setPosition(SlotOf(static_cast<int>(m_rows.size()), 0));
        m_rows.push_back(row);
    }
}

eng::Point CInappScene::SlotOf(int i, int dy) const {
    // With m_top 0, row 0 lies at y 280 and row 7 at y 0; with m_top 2, row 2 takes 280 and row 0
    // moves up to 360.
    return AdaptPoint({kRowX, static_cast<float>(kTopSlotY - (i - m_top) * kRowHeight + dy)});
}

int CInappScene::InWhich(eng::Point p) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->IsIn(p)) return static_cast<int>(i);
    return -1;
}

void CInappScene::Up(int dy) {
    // Positions are computed from the slots, not from where the rows are now, so repeated calls do
    // not add up.
    for (size_t i = 0; i < m_rows.size(); ++i) m_rows[i]->setPosition(SlotOf(static_cast<int>(i), dy));
}

void CInappScene::Move(int n) {
    const int largest = std::max(0, static_cast<int>(m_rows.size()) - kVisibleRows);
    // Clamping the step keeps m_top within 0 and largest: with 12 rows largest is 4, so from m_top
    // 3 a request of 5 becomes 1.
    const int step = std::clamp(n, -m_top, largest - m_top);
    if (step == 0) return;
    m_top += step;
    Up(0);
}

void CInappScene::OnClose(eng::Object*) {
    if (m_closing) return;
    CAudio::Instance().ButtonClick();
    m_owner->OnSceneEnd(this, SCENE_POP, 0);
    m_closing = true;
}

bool CInappScene::onKeyDown(int keyCode) {
    if (keyCode != eng::KeyBack) return false;
    OnClose(nullptr);
    return true;
}

bool CInappScene::IsDragTouch(const eng::Touch* touch) const { return m_dragging && touch->id() == m_dragTouch; }

bool CInappScene::touchBegan(eng::Touch* touch, eng::Event*) {
    // A second finger is claimed but must not overwrite the start of the running drag.
    if (m_dragging) return true;
    const eng::Point at = TouchHelper::GetGlTouchPoint(touch);
    const int row = InWhich(at);
    if (row < 0) return true;
    // Setting m_current too makes a tap without movement end on its starting row, which scrolls
    // nothing.
    m_begin = m_current = at;
    m_startRow = row;
    m_dragging = true;
    m_dragTouch = touch->id();
    return true;
}

void CInappScene::touchMoved(eng::Touch* touch, eng::Event*) {
    if (!IsDragTouch(touch)) return;
    m_current = TouchHelper::GetGlTouchPoint(touch);
    Up(static_cast<int>(m_current.y - m_begin.y));
}

void CInappScene::touchEnded(eng::Touch* touch, eng::Event*) {
    if (!IsDragTouch(touch)) return;
    // The rows must be back on their slots before InWhich, or the dragged row would still be under
    // the finger and no scroll would result.
    Up(0);
    const int row = InWhich(m_current);
    // Dragging from row 5 up to row 2 gives Move(3); unless clamped, row 5 then lands in the slot
    // where the finger was.
    if (row >= 0 && row != m_startRow) Move(m_startRow - row);
    EndDrag();
}

void CInappScene::touchCancelled(eng::Touch* touch, eng::Event*) {
    if (!IsDragTouch(touch)) return;
    EndDrag();
    Up(0);
}

void CInappScene::EndDrag() {
    m_dragging = false;
    m_dragTouch = -1;
    m_startRow = 0;
    m_begin = m_current = {0, 0};
}
