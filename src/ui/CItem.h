// A picture on a cell of the battle grid that shows one of its numbered states.
#pragma once

#include "core/Point.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class Event;
class FrameList;
class Node;
class Sprite;
class Touch;
}  // namespace eng

class CItem {
public:
    // An item of `count` states from the frame list `name`, on `father` at cell (0, 0), showing state 0.
    CItem(eng::Node* father, const char* name, int count);
    // Takes the sprite off the father.
    virtual ~CItem();
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;

    // Puts the sprite on the centre of the cell and stores the cell.
    virtual void SetMapPos(const Globaldef::Point& cell);
    // Per-frame work; none by default.
    virtual void tick(float seconds);
    // A touch forwarded by the owning bar begins; true claims it.
    virtual bool touchBegan(eng::Touch* touch, eng::Event* event);
    // A claimed touch moves.
    virtual void touchMoved(eng::Touch* touch, eng::Event* event);
    // A claimed touch ends.
    virtual void touchEnded(eng::Touch* touch, eng::Event* event);
    // A claimed touch is cancelled.
    virtual void touchCancelled(eng::Touch* touch, eng::Event* event);
    // The item was clicked; nothing by default.
    virtual void OnClick();

    // The stored cell.
    Globaldef::Point GetMapPos() const { return m_cell; }
    // Puts the sprite on a screen point; the stored cell stays.
    void setPosition(const eng::Point& point);
    // Reorders the sprite in the father.
    void SetZOrder(int z);
    // Shows state i; false when i is not a state.
    bool SetIndex(int i);
    // Shows the next state, wrapping to 0; returns it.
    int Next();
    // The current state.
    int GetIndex() const { return m_index; }
    // The number of states.
    int GetCount() const { return m_count; }
    // The sprite showing the state.
    eng::Sprite* GetSprite() const { return m_sprite.get(); }
    // The node holding the sprite.
    eng::Node* GetFather() const { return m_father.get(); }
    // The frame list, owned by the frame manager's cache.
    eng::FrameList* GetFrames() const { return m_frames.get(); }

private:
    // Shows the frame of state i; a state without a frame keeps the picture shown.
    void ShowState(int i);

    eng::Ref<eng::Node> m_father;
    eng::Ref<eng::Sprite> m_sprite;
    eng::Ref<eng::FrameList> m_frames;
    int m_count;
    int m_index = 0;
    Globaldef::Point m_cell;
};
