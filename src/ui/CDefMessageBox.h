// The plain message box: the "messagebox" panel with one "ok" button and a callback that does nothing.
#pragma once

#include "ui/CMessageBox.h"

// The callback of a plain box: a function of (the box, the button number).
using DefCallback = void (*)(void*, int);

// Does nothing; the callback of every plain box.
void EmptyCallback(void* box, int button);

class CDefMessageBox : public CMessageBox<DefCallback> {
public:
    // A box on `parent` with the "messagebox" panel, an "ok" button and dim alpha 128.
    explicit CDefMessageBox(eng::Node* parent);
};

extern template class CMessageBox<DefCallback>;
