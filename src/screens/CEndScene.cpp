/*
 * Plays the picture's frames as one action sequence whose last step calls OnEnd, which clears the
 * scene and reports to the owner.
 */
#include "screens/CEndScene.h"

#include "app/CSceneCallBack.h"
#include "engine/Animate.h"
#include "engine/Delay.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

namespace {
constexpr float kFrameTime = 0.25f;
constexpr float kHold = 1.0f;
using EndStep = fund::BindMember0<CEndScene, void (CEndScene::*)()>;
}  // namespace

CEndScene::CEndScene(CSceneCallBack* owner) : m_owner(owner) {
    m_picture = m_sheet.AddPicture(this, 3);
    m_picture->runAction(eng::Sequence::create({
        eng::Animate::create(m_sheet.Pick({3}), kFrameTime),
        eng::Delay::create(kHold),
        eng::Animate::create(m_sheet.Pick({3, 2, 1}), kFrameTime),
        eng::Delay::create(kHold),
        CSpiderAction<EndStep>::Create(EndStep(this, &CEndScene::OnEnd)),
    }));
}

CEndScene::~CEndScene() { Clear(); }

void CEndScene::Clear() {
    // The sequence holds a plain pointer to this scene, so it is stopped before the scene goes.
    // OnEnd and the destructor both come here; m_picture keeps the sprite alive for the second
    // call.
    m_picture->stopAllActions();
    removeAllChildren(true);
}

void CEndScene::OnEnd() {
    Clear();
    m_owner->OnSceneEnd(this, SCENE_MAIN, 0);
}
