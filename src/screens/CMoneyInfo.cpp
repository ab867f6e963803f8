/*
 * Shows the "jewel" picture with a number beside it, and SetMoney rewrites that number from the
 * money it stores.
 */
#include "screens/CMoneyInfo.h"

#include <string>

#include "core/CFrameMgr.h"
#include "engine/TextLabel.h"

namespace {
constexpr float kFontSize = 16;
constexpr float kLabelOffset = 60;  // from the picture's centre to the number's centre
}  // namespace

CMoneyInfo* CMoneyInfo::Node() { return eng::autoreleased(new CMoneyInfo()); }

CMoneyInfo::CMoneyInfo() {
    initWithFrame(CFrameMgr::Instance().GetFrame("jewel"));
    m_label = eng::TextLabel::create(std::to_string(m_money.jewel), "Arial", kFontSize);
    addChild(m_label, 0);
    // The size is read after initWithFrame has set the picture: one of 40 by 30 puts the number at
    // (80, 15).
    const eng::Size size = contentSize();
    m_label->setPosition(size.width / 2 + kLabelOffset, size.height / 2);
}

void CMoneyInfo::SetMoney(const CMoney& money) {
    m_money = money;
    m_label->setString(std::to_string(m_money.jewel));
}
