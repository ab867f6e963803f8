/*
 * Ties a state number to a frame list: SetIndex and Next change the number, then ShowState looks
 * up its frame for the sprite. The tick, touch and click handlers are hooks for subclasses that do
 * nothing here, except that touchBegan claims the touch.
 */
#include "ui/CItem.h"

#include "core/CFrameMgr.h"
#include "core/TouchHelper.h"
#include "engine/FrameList.h"
#include "engine/Sprite.h"

CItem::CItem(eng::Node* father, const char* name, int count)
    : m_father(father), m_frames(CFrameMgr::Instance().GetFrames(name)), m_count(count) {
    // Falls back to an empty sprite when the first frame gives none, since the other methods use
    // it unchecked.
    eng::Sprite* sprite = eng::Sprite::createWithFrame(m_frames ? m_frames->get(0) : nullptr);
    m_sprite = sprite ? sprite : eng::Sprite::create();
    // Named with its class because a subclass's override can't run during construction.
    CItem::SetMapPos(m_cell);
    if (m_father) m_father->addChild(m_sprite.get(), 0);
}

CItem::~CItem() { m_sprite->removeFromParent(true); }

void CItem::SetMapPos(const Globaldef::Point& cell) {
    m_sprite->setPosition(TouchHelper::ScreenConvert(cell));
    m_cell = cell;
}

void CItem::tick(float) {}

bool CItem::touchBegan(eng::Touch*, eng::Event*) { return true; }

void CItem::touchMoved(eng::Touch*, eng::Event*) {}

void CItem::touchEnded(eng::Touch*, eng::Event*) {}

void CItem::touchCancelled(eng::Touch*, eng::Event*) {}

void CItem::OnClick() {}

void CItem::setPosition(const eng::Point& point) { m_sprite->setPosition(point); }

void CItem::SetZOrder(int z) {
    if (m_father) m_father->reorderChild(m_sprite.get(), z);
}

bool CItem::SetIndex(int i) {
    if (i < 0 || i >= m_count) return false;
    if (i == m_index) return true;
    m_index = i;
    ShowState(i);
    return true;
}

int CItem::Next() {
    // With 3 states, 2 wraps to 0; with one or none it stays at 0.
    m_index = m_index + 1 >= m_count ? 0 : m_index + 1;
    ShowState(m_index);
    return m_index;
}

void CItem::ShowState(int i) {
    eng::SpriteFrame* frame = m_frames ? m_frames->get(static_cast<std::size_t>(i)) : nullptr;
    if (frame) m_sprite->setDisplayFrame(frame);
}
