// A zero-length engine action whose stop calls a delegate: how action chains report to game code.
#pragma once

#include "engine/Action.h"

template <class D>
class CSpiderAction : public eng::TimedAction {
public:
    // A new autoreleased action holding a copy of the delegate.
    static CSpiderAction* Create(D delegate) { return eng::autoreleased(new CSpiderAction(delegate)); }

    explicit CSpiderAction(const D& delegate) : eng::TimedAction(0), m_delegate(delegate) {}
    ~CSpiderAction() override {}

    // Reached (or passed in a sequence): calls the delegate and nothing else.
    void stop() override { m_delegate(); }

private:
    D m_delegate;
};
