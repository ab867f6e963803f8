// The jewel display: the "jewel" picture with the jewel count beside it.
#pragma once

#include "engine/Sprite.h"
#include "state/CMoney.h"

namespace eng {
class TextLabel;
}

class CMoneyInfo : public eng::Sprite {
public:
    // A new autoreleased display showing 0 jewels.
    static CMoneyInfo* Node();

    // Keeps gold and jewels; shows the jewels only.
    void SetMoney(const CMoney& money);
    // The money last set.
    const CMoney& GetMoney() const { return m_money; }
    // The jewel count's label.
    eng::TextLabel* GetLabel() const { return m_label; }

private:
    CMoneyInfo();

    CMoney m_money;
    eng::TextLabel* m_label = nullptr;
};
