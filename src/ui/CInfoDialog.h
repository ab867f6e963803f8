// The question box of a battle: the message box with its text added by its creator (AddLabel).
#pragma once

#include "ui/CMessageBox.h"

template <typename Callback>
class CInfoDialog : public CMessageBox<Callback> {
public:
    using CMessageBox<Callback>::CMessageBox;
};
