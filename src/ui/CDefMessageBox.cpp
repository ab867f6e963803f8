/*
 * Instantiates the plain box's template here, matching the header's extern declaration.
 */
#include "ui/CDefMessageBox.h"

template class CMessageBox<DefCallback>;

void EmptyCallback(void*, int) {}

CDefMessageBox::CDefMessageBox(eng::Node* parent)
    : CMessageBox<DefCallback>("messagebox", parent, &EmptyCallback, "ok", nullptr, 128) {}
