// A grid button that steps through its states and reports the new one when the finger lifts on it.
#pragma once

#include "core/TouchHelper.h"
#include "ui/CItem.h"

template <class Delegate>
class CDButton : public CItem {
public:
    // A button of `count` states from the frames `name` on `parent`; `onClick` gets the new state.
    CDButton(eng::Node* parent, const char* name, int count, Delegate onClick)
        : CItem(parent, name, count), m_onClick(onClick) {}

    // Lifted on its own cell: the next state, then the click with it; elsewhere nothing.
    void touchEnded(eng::Touch* touch, eng::Event*) override {
        const Globaldef::Point cell = TouchHelper::GetScreenTouchPoint(touch);
        const Globaldef::Point own = GetMapPos();
        if (cell.x != own.x || cell.y != own.y) return;
        m_onClick(Next());
    }

private:
    Delegate m_onClick;
};
