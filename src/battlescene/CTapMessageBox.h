// A message box without buttons that any tap closes (result 1).
#pragma once

#include "core/CAudio.h"
#include "ui/CMessageBox.h"

template <typename Callback>
class CTapMessageBox : public CMessageBox<Callback> {
public:
    using CMessageBox<Callback>::CMessageBox;

    // The box's own handling (a touch while paused lowers the pause flag), then claims the touch.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override {
        CMessageBox<Callback>::touchBegan(touch, event);
        return true;
    }
    // The click, then the box flies out and calls back with 1.
    void touchEnded(eng::Touch*, eng::Event*) override {
        if (this->GetClickSound()) CAudio::Instance().ButtonClick();
        this->ShowHideAnimation(1);
    }
};
