// The player's touches on the battle layer: the bars first, else scrolling the map or a tap on a
// soldier; deployment with the sweep of sold soldiers; the exit box.
#include <cstdlib>

#include "battlemodel/CEnemy.h"
#include "battlemodel/CMapLayer.h"
#include "battlemodel/CWave.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CSolider.h"
#include "battlescene/MapScroll.h"
#include "core/TouchHelper.h"
#include "engine/Director.h"
#include "engine/TileMap.h"
#include "engine/TouchDispatcher.h"
#include "rules/CSoliderData.h"
#include "state/CGData.h"
#include "ui/CInfoDialog.h"

namespace {

// Routes each touch to one follower, chosen in touchBegan and kept in m_touchState until the touch
// ends or is cancelled. Drops from the control bar come in through CanPlaceSolider and
// OnAddSolider, which together with DeleteSellSolider keep the soldier list, the map's occupied
// cells and the wave's road in step. Leaving through the exit box only sets flags; the next tick
// sees them and ends the battle.
constexpr int kTouchPriority = 0;
// A touch that moved less than a cell on each axis (whole points, towards zero) is a tap.
constexpr int kTapSlop = 39;

// touchState: which part of the battle follows the touch in progress.
enum TouchState { kNoTouch = 0, kSpellBarTouch = 1, kCtrlBarTouch = 2, kSoliderTouch = 3, kMapTouch = 4 };

// Compares only the first and the last point, so a finger that wanders off and comes back still
// taps. A move of 39.8 is cut to 39 and counts as a tap, 40 does not.
bool IsTap(const eng::Point& start, const eng::Point& last) {
    return std::abs(static_cast<int>(last.x - start.x)) <= kTapSlop &&
           std::abs(static_cast<int>(last.y - start.y)) <= kTapSlop;
}

const char kExitPanel[] = "messagebox";
const char kExitText[] = "Are you really want to\n quit?";
constexpr unsigned char kExitDim = 128;
const eng::Point kExitTextAt{150, 120};
constexpr int kExitTextSize = 25;

}  // namespace

void BattleScene::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addDelegate(this, kTouchPriority, true);
}

bool BattleScene::touchBegan(eng::Touch* touch, eng::Event* event) {
    if (m_touchState != kNoTouch) return false;  // one touch at a time
    // A drag button refuses the touch while its price cannot be paid; the touch then falls through
    // and can scroll the map.
    if (m_ctrlBar.touchBegan(touch, event)) {
        m_touchState = kCtrlBarTouch;
    } else if (m_skillBar.touchBegan(touch, event)) {
        m_touchState = kSpellBarTouch;
    } else {
        m_startPoint = m_lastPoint = TouchHelper::GetGlTouchPoint(touch);
        // The cell is fixed at the start of the touch, so small scrolling before the finger lifts
        // cannot change which soldier is meant.
        m_touchCell = TouchHelper::GetMapTouchPoint(touch);
        m_touchState = GetSolider(m_touchCell) ? kSoliderTouch : kMapTouch;
    }
    return true;
}

void BattleScene::touchMoved(eng::Touch* touch, eng::Event* event) {
    switch (m_touchState) {
        case kSpellBarTouch: m_skillBar.touchMoved(touch, event); return;
        case kCtrlBarTouch: m_ctrlBar.touchMoved(touch, event); return;
        // A touch that began on a soldier scrolls as well; whether it was a tap is decided when it
        // ends.
        case kSoliderTouch:
        case kMapTouch: break;
        default: return;
    }
    if (!m_mapLayer || !m_mapNode) return;
    const eng::Point p = TouchHelper::GetGlTouchPoint(touch);
    const eng::Point offset = ClampMapOffset(TouchHelper::GetOffset() + (p - m_lastPoint), m_mapLayer->GetMapSize());
    // Moves on even when the clamp holds the map still: after 30 points past the edge, 10 points
    // back scroll the map by 10 at once.
    m_lastPoint = p;
    m_mapNode->setPosition(offset);
    // The node's position and this offset must stay equal, since the next move starts from the
    // offset and not from the node.
    TouchHelper::SetOffset(offset);
}

void BattleScene::touchEnded(eng::Touch* touch, eng::Event* event) {
    const int state = m_touchState;
    // Cleared before the bar is called, so a click handler already finds the layer free for the
    // next touch.
    m_touchState = kNoTouch;
    if (state == kCtrlBarTouch) m_ctrlBar.touchEnded(touch, event);
    if (state == kSpellBarTouch) m_skillBar.touchEnded(touch, event);
    if (state != kSoliderTouch || !IsTap(m_startPoint, m_lastPoint)) return;
    DeleteSellSolider();  // a soldier sold but not yet swept opens nothing
    if (SoliderPtr solider = GetSolider(m_touchCell)) solider->ShowProperty();
}

void BattleScene::touchCancelled(eng::Touch* touch, eng::Event* event) {
    const int state = m_touchState;
    m_touchState = kNoTouch;
    if (state == kCtrlBarTouch) m_ctrlBar.touchCancelled(touch, event);
    if (state == kSpellBarTouch) m_skillBar.touchCancelled(touch, event);
}

// Also finds sold soldiers that are still in the list, so callers that need the true state run
// DeleteSellSolider first. Gives an empty pointer for a free cell.
BattleScene::SoliderPtr BattleScene::GetSolider(const Globaldef::Point& cell) const {
    for (const SoliderPtr& solider : m_soldiers) {
        const Globaldef::Point at = solider->GetMapPos();
        if (at.x == cell.x && at.y == cell.y) return solider;
    }
    return SoliderPtr();
}

// The upper bounds are exclusive: a map 20 cells wide takes x from 0 to 19. Without a map the
// answer is false, which lets CanPlaceSolider use m_mapLayer after this test.
bool BattleScene::IsInMap(const Globaldef::Point& cell) const {
    if (!m_mapLayer) return false;
    const Globaldef::Point size = m_mapLayer->GetMapSize();
    return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y;
}

bool BattleScene::CanPlaceSolider(const Globaldef::Point& cell) {
    // Not before the first wave exists, and not once the battle is over.
    if (m_ended || !m_wave || !IsInMap(cell)) return false;
    // The drop test changes the list: a soldier sold a moment ago must free its cell before the
    // map and the list are asked about it.
    DeleteSellSolider();
    EnemyList enemies;
    m_wave->GetEnemies(enemies);
    return m_mapLayer->CanPlaceSolider(cell.x, cell.y, enemies) && !GetSolider(cell);
}

void BattleScene::OnAddSolider(int type, const Globaldef::Point& cell) {
    // The button has just asked the same question, but this method keeps the rule for itself and
    // relies on it for a non-null wave and map below.
    if (!CanPlaceSolider(cell)) return;
    const std::vector<Globaldef::SoliderInfo>& levels = CSoliderData::Instance().GetSoliderInfo(type);
    if (levels.empty()) return;
    // The money may have fallen since the drag began (an upgrade with another finger).
    const int price = levels.front().price;
    if (price > CGData::Instance().GetMoney()) return;
    m_soldiers.push_back(SoliderPtr(new CSolider(m_wave, m_mapNode.get(), m_mapLayer.get(),
                                                 static_cast<Globaldef::SOLIDER_TYPE>(type), cell)));
    if (price != 0) CGData::Instance().SetMoney(CGData::Instance().GetMoney() - price);
    // The cell is marked as taken before the road is renewed, so the renewal comes after the map
    // has changed.
    m_mapLayer->AddSolider(cell.x, cell.y);
    m_wave->RenewRoad();
}

void BattleScene::DeleteSellSolider() {
    for (std::size_t i = 0; i < m_soldiers.size();) {
        if (!m_soldiers[i]->HasSell()) {
            // The index advances only past soldiers that stay; after an erase the next soldier has
            // moved into place i and is checked there.
            ++i;
            continue;
        }
        const SoliderPtr sold = m_soldiers[i];  // deleted once out of the list
        const Globaldef::Point cell = sold->GetMapPos();
        if (m_mapLayer) m_mapLayer->DeleteSolider(cell.x, cell.y);
        if (m_wave) m_wave->RenewRoad();
        m_soldiers.erase(m_soldiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool BattleScene::IsOnExitButton(eng::Touch* touch) const {
    // IndexAt gives -1 away from the items, which matches no button. The wave preview uses this
    // test to let exit touches through.
    return m_ctrlBar.IndexAt(TouchHelper::GetScreenTouchPoint(touch)) == kExitButton;
}

void BattleScene::OnExitClick(int) {
    // Ends a pause through the same path as the run button, so the button's picture, the run flag
    // and the director agree.
    Resume();
    if (m_wavePreview) m_wavePreview->Hide();  // the box is asked above everything else
    // The old box goes first; the reset below alone would build the new box while the old one
    // still existed.
    m_exitBox.reset();
    m_exitBox.reset(new ExitBox(kExitPanel, this, BoxCallback(this, &BattleScene::OnExitDialogClick), "ok", "cancel",
                                kExitDim));
    m_exitBox->AddLabel(kExitText, kExitTextAt, false, kExitTextSize);
}

void BattleScene::OnExitDialogClick(void*, int button) {
    // Any other button leaves the battle running.
    if (button != 1) return;
    // Makes EndBattle skip the score and reward and report BATTLE_CANCELLED.
    m_cancelled = true;
    m_ended = true;
    // EndBattle is reached from tick, so a paused director is set running again to let that frame
    // come.
    if (eng::Director::shared().isPaused()) OnRunClick(0);
}

void BattleScene::OnChangeSoliderClick(int) {}
