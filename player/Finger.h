// One finger of a player on the screen: the touches a player makes at design points, and the
// gestures made of them (a node tapped, a bar button dragged onto a map cell, a box's item pressed).
#pragma once

#include "core/Point.h"
#include "engine/Geometry.h"
#include "engine/TouchDriver.h"

class CItem;
namespace eng {
class Node;
}  // namespace eng

namespace player {

// The middle of a node's content where it shows on the screen.
eng::Point CentreOf(const eng::Node& node);

class Finger {
public:
    enum class Phase { kDown, kMove, kUp, kCancel };

    // Finger `id` of the engine's touch driver.
    explicit Finger(int id = 0) : m_id(id) {}
    virtual ~Finger() = default;
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    // The finger goes down (again, when it is down), moves, lifts or is cancelled where it is; a
    // finger that is up only goes down.
    void Down(eng::Point p);
    void Move(eng::Point p);
    void Up(eng::Point p);
    void Cancel();
    // Down and up at one point.
    void Tap(eng::Point p);

    // Taps where a node stands on the screen (its position); nothing for null.
    void TapNode(const eng::Node* node);
    // Taps the middle of a menu item, a box's button say; nothing for null.
    void PressItem(const eng::Node* item);
    // Taps the centre of a map cell, with the map's scroll.
    void TapCell(Globaldef::Point cell);
    // Down at one point, one move to the other, up there.
    void Drag(eng::Point from, eng::Point to);
    // From a bar button onto a map cell: a dragged soldier or spell follows the cell one row above
    // the finger, so the finger lifts a row below the cell.
    void DragOnto(const CItem& button, Globaldef::Point cell);

protected:
    // Sends one phase of the touch: through the engine's touch driver here.
    virtual void Send(Phase phase, eng::Point p);
    // Sends a tap: the down and the up.
    virtual void SendTap(eng::Point p);

private:
    int m_id;
    bool m_down = false;
    eng::Point m_at;
    eng::TouchDriver m_driver;
};

}  // namespace player
