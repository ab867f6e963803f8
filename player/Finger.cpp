/*
 * Turns gestures into the phases of one touch and passes them to the engine's touch driver under
 * this finger's id. Every gesture ends in Send, so a subclass that overrides Send sees all of
 * them, taps included, unless it overrides SendTap too. The down flag and the last point are
 * shared by the gestures.
 */
#include "player/Finger.h"

#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Node.h"
#include "ui/CItem.h"

namespace player {

eng::Point CentreOf(const eng::Node& node) {
    const eng::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void Finger::Down(eng::Point p) {
    Send(Phase::kDown, p);
    m_down = true;
    m_at = p;
}

void Finger::Move(eng::Point p) {
    if (!m_down) return;
    Send(Phase::kMove, p);
    m_at = p;
}

void Finger::Up(eng::Point p) {
    if (!m_down) return;
    Send(Phase::kUp, p);
    m_down = false;
    m_at = p;
}

// Takes no point: the cancel goes out at the last one sent, which Down and Move keep up to date.
void Finger::Cancel() {
    if (!m_down) return;
    Send(Phase::kCancel, m_at);
    m_down = false;
}

// Leaves the finger up whatever its state before, so a Move, Up or Cancel after a tap sends
// nothing.
void Finger::Tap(eng::Point p) {
    SendTap(p);
    m_down = false;
    m_at = p;
}

void Finger::TapNode(const eng::Node* node) {
    if (node) Tap(node->worldPosition());
}

void Finger::PressItem(const eng::Node* item) {
    if (item) Tap(CentreOf(*item));
}

void Finger::TapCell(Globaldef::Point cell) { Tap(TouchHelper::MapConvert(cell)); }

void Finger::Drag(eng::Point from, eng::Point to) {
    Down(from);
    Move(to);
    Up(to);
}

void Finger::DragOnto(const CItem& button, Globaldef::Point cell) {
    const eng::Point at = TouchHelper::MapConvert(cell);
    Drag(TouchHelper::ScreenConvert(button.GetMapPos()), {at.x, at.y - kCellSize});
}

void Finger::Send(Phase phase, eng::Point p) {
    switch (phase) {
        case Phase::kDown: m_driver.began(m_id, p); break;
        case Phase::kMove: m_driver.moved(m_id, p); break;
        case Phase::kUp: m_driver.ended(m_id, p); break;
        case Phase::kCancel: m_driver.cancelled(m_id, p); break;
    }
}

void Finger::SendTap(eng::Point p) {
    Send(Phase::kDown, p);
    Send(Phase::kUp, p);
}

}  // namespace player
