/*
 * Plays a picture sequence in two parts, then asks the owner for the map. The constructor queues
 * the first part with OnEnd as its last step; OnEnd swaps the skip button for the next button,
 * whose first press plays the rest and whose second press leaves. Skipping leaves at once.
 */
#include "screens/CIntroScene.h"

#include "app/CSceneCallBack.h"
#include "core/Adapt.h"
#include "core/CAudio.h"
#include "engine/Animate.h"
#include "engine/Delay.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "ui/CMenuItemFrame.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

namespace {
constexpr float kFrameTime = 0.25f;
constexpr float kFirstHold = 2.0f;
constexpr float kButtonFrameTime = 0.2f;
constexpr int kFirstPartEnd = 7, kSecondPartStart = 8;
using EndStep = fund::BindMember0<CIntroScene, void (CIntroScene::*)()>;
}  // namespace

CIntroScene::CIntroScene(CSceneCallBack* owner) : m_owner(owner) {
    m_picture = m_sheet.AddPicture(this, 1);
    // The steps run one after another: 0.25 + 2 seconds on frame 1, then six frames of 0.25, so
    // OnEnd comes after about 3.75 seconds.
    m_picture->runAction(eng::Sequence::create({
        eng::Animate::create(m_sheet.Pick({1}), kFrameTime),
        eng::Delay::create(kFirstHold),
        eng::Animate::create(m_sheet.Range(2, kFirstPartEnd), kFrameTime),
        CSpiderAction<EndStep>::Create(EndStep(this, &CIntroScene::OnEnd)),
    }));
    m_skip = CMenuItemFrame::itemFromNormalFrame("skip", this, &CIntroScene::OnSkip, 3);
    m_next = CMenuItemFrame::itemFromNormalFrame("intro_next", this, &CIntroScene::OnNext, 3);
    eng::Menu* menu = eng::Menu::create();
    menu->addChild(m_skip, 0);
    menu->addChild(m_next, 0);
    addChild(menu, 1);
    menu->setPosition(0, 0);
    m_skip->setPosition(AdaptPoint({440, 20}));
    m_skip->SetAnimation("skip", kButtonFrameTime);
    m_next->setPosition(AdaptPoint({420, 40}));
    m_next->setVisible(false);
}

CIntroScene::~CIntroScene() { Clear(); }

void CIntroScene::Clear() {
    // Stopping the actions first keeps a pending OnEnd from running once the buttons are null.
    // After a skip the destructor calls this again, when m_picture still holds its own reference.
    m_picture->stopAllActions();
    removeAllChildren(true);
    m_skip = m_next = nullptr;
}

void CIntroScene::OnEnd() {
    m_skip->setVisible(false);
    m_next->setVisible(true);
    m_next->SetAnimation("intro_next", kButtonFrameTime);
}

void CIntroScene::OnSkip(eng::Object*) {
    CAudio::Instance().ButtonClick();
    Clear();
    m_owner->OnSceneEnd(this, SCENE_MAP, 0);
}

void CIntroScene::OnNext(eng::Object*) {
    CAudio::Instance().ButtonClick();
    if (++m_page > 1) {
        m_owner->OnSceneEnd(this, SCENE_MAP, 0);
        return;
    }
    m_picture->stopAllActions();
    // Without a frame 8 there is no second part to play, and the next press still leaves.
    if (m_sheet.Count() >= kSecondPartStart)
        m_picture->runAction(eng::Animate::create(m_sheet.Range(kSecondPartStart, m_sheet.Count()), kFrameTime));
}
