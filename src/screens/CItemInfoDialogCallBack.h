// The receiver of an item dialog's button taps.
#pragma once

#include <string>

class CItemInfoDialogCallBack {
public:
    virtual ~CItemInfoDialogCallBack() = default;
    // A button of the dialog was tapped; the name is its frame name. Called before the dialog hides.
    virtual void OnItemInfoClick(const std::string& buttonFrameName) = 0;
};
