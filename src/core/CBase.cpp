/*
 * Ties one sprite's stay in a parent node and one membership in the speed manager to an object's
 * life, from Init to the destructor.
 */
#include "core/CBase.h"

#include "core/CFrameMgr.h"
#include "core/CSpeedMgr.h"
#include "core/TouchHelper.h"
#include "engine/Sprite.h"

CBase::CBase(eng::Node* parent, const char* name, eng::Point position, int z)
    : m_parent(parent), m_name(name ? name : ""), m_position(position), m_z(z) {}

CBase::~CBase() {
    CSpeedMgr::Instance().Leave(this);
    // The Ref in m_parent keeps the parent alive for this call.
    if (m_sprite && m_parent) m_parent->removeChild(m_sprite.get(), true);
}

void CBase::SetAcc(float) {}

float CBase::GetAccRate() const { return CSpeedMgr::Instance().GetAcc(); }

Globaldef::Point CBase::GetMapPos() const {
    if (!m_sprite) return {-1, -1};
    return TouchHelper::ScreenConvert(m_sprite->position());
}

eng::Point CBase::GetUIPos() const {
    if (!m_sprite) return {-1, -1};
    return m_sprite->position();
}

void CBase::tick(float) {}

void CBase::CreateFrame(const char* name) { m_frames = CFrameMgr::Instance().GetFrames(name ? name : ""); }

void CBase::CreateSprite(const char*) {
    // Without a first frame an empty sprite is made, so the position and z still apply.
    eng::SpriteFrame* first = m_frames ? m_frames->get(0) : nullptr;
    m_sprite = first ? eng::Sprite::createWithFrame(first) : eng::Sprite::create();
    m_parent->addChild(m_sprite.get(), m_z);
    m_sprite->setPosition(m_position);
}

// Kept out of the constructor because virtual calls there would not reach a derived class's
// CreateFrame or CreateSprite. The frames come first, since the sprite is made from frame 0.
void CBase::Init() {
    CreateFrame(m_name.c_str());
    CreateSprite(m_name.c_str());
    CSpeedMgr::Instance().Join(this);
}
