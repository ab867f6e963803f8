// The world map's carousel: the pictures around the current map, their drag and the stars.
#include <algorithm>
#include <cmath>

#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "screens/CMapScene.h"
#include "state/CGStorageData.h"
#include "util/Truncate.h"

namespace {

constexpr float kLockWidth = 200;  // a lock is scaled to the picture as if drawn for this width

const CBattleResult& Results() { return CGStorageData::Instance().battleResult; }

// The picture's drawn width, or 0 without a texture.
float PictureWidth(const eng::Sprite* sprite) { return sprite->textureRect().size.width; }

}  // namespace

// An index outside the available maps leaves the current map alone, but the last two steps still
// run. That is how a drag onto a locked map springs back.
void CMapScene::SetMapIndex(int index) {
    int available = Results().GetMaxAvailableBattle();
    if (index >= 0 && index < available) {
        // Must run before m_current changes: CheckLevel compares the two to tell a new map from a
        // refresh of the same one.
        CheckLevel(index);
        m_current = index;
        // Asked again because CheckLevel may have changed the live difficulty.
        available = Results().GetMaxAvailableBattle();
        ShowPictures(available);
        const bool titled = m_current < static_cast<int>(m_titles.size());
        m_title->setString(titled ? m_titles[static_cast<size_t>(m_current)] : "");
        SetModeButtons(available);
    }
    MoveMap(0);
    SetRank();
}

void CMapScene::ShowPictures(int available) {
    for (int k = 1; k <= kSlots; ++k) {
        eng::Sprite*& picture = m_pictures[k - 1];
        if (picture) removeChild(picture, true);
        picture = nullptr;
        // The lock was a child of the removed picture and went with it, so only the pointer is
        // cleared.
        m_locks[k - 1] = nullptr;
        // With map 4 current, slots 1 to 5 show maps 2 to 6.
        const int m = m_current + k - kCentreSlot;
        const std::string name = GetMapName(m);
        if (name.empty()) continue;
        picture = eng::Sprite::createWithFile(name);
        if (!picture) continue;
        addChild(picture, k % 3);
        // Map m is battle m + 1: with 4 battles available, map 3 is open and map 4 gets a lock.
        if (m + 1 <= available) continue;
        eng::Sprite* lock = eng::Sprite::createWithFrame(CFrameMgr::Instance().GetFrame("lock_large"));
        if (!lock) continue;
        const eng::Size size = picture->textureRect().size;
        picture->addChild(lock, 0);
        lock->setPosition(size.width / 2, size.height / 2);
        // A picture 100 wide gives the lock scale 0.5. As a child, the lock then also follows the
        // picture's own scale during a drag.
        lock->setScale(size.width / kLockWidth);
        m_locks[k - 1] = lock;
    }
}

// Positions are worked out from the fixed slots, so dx is the whole shift since the touch began
// and repeated calls don't add up.
void CMapScene::MoveMap(int dx) {
    for (int k = 0; k < kSlots; ++k)
        if (m_pictures[k])
            MoveSprite(m_pictures[k], {m_slots[k].x + static_cast<float>(dx), m_slots[k].y}, m_pictureSize);
}

void CMapScene::MoveSprite(eng::Sprite* sprite, const eng::Point& pos, const eng::Size& size) {
    const float w = size.width, h = size.height;
    // The whole pixels off the centre line, taken as a float so that no position overflows.
    const float d = std::fabs(std::trunc(pos.x - kDesignCentreX));
    float c = 0;
    int opacity = 0;
    // The factor falls with the root of the distance. For w 200, d 0 gives c 1 and opacity 255, d
    // 150 gives 0.5 and 127, and from 200 on the picture vanishes.
    if (d <= w) {
        c = std::sqrt(1.0f - d / w);
        opacity = std::clamp(static_cast<int>(c * 255), 0, 255);
    }
    const eng::Size picture = sprite->textureRect().size;
    // The test avoids a division by zero for a sprite without a texture.
    sprite->setScaleX(picture.width > 0 ? w / picture.width * c : 0);
    sprite->setScaleY(picture.height > 0 ? h / picture.height * c : 0);
    sprite->setPosition(pos);
    sprite->setOpacity(static_cast<uint8_t>(opacity));
}

bool CMapScene::touchBegan(eng::Touch* touch, eng::Event*) {
    m_touchStart = TouchHelper::GetGlTouchPoint(touch);
    return true;
}

void CMapScene::touchMoved(eng::Touch* touch, eng::Event*) {
    MoveMap(Globaldef::TruncToInt(TouchHelper::GetGlTouchPoint(touch).x - m_touchStart.x));
}

void CMapScene::touchEnded(eng::Touch*, eng::Event*) {
    int winner = 0;
    float best = -1;
    for (int k = 1; k <= kSlots; ++k) {
        const eng::Sprite* picture = m_pictures[k - 1];
        if (!picture) continue;
        // Divides out the fit to the picture size and leaves the factor c from MoveSprite, so
        // files of different widths compare equally.
        const float factor = picture->scaleX() / (m_pictureSize.width / PictureWidth(picture));
        if (factor > best) {
            best = factor;
            winner = k;
        }
    }
    // Slot 4 winning moves one map on, slot 2 one map back, and slot 3 sets the current map again.
    if (winner != 0) SetMapIndex(m_current + winner - kCentreSlot);
}

void CMapScene::touchCancelled(eng::Touch*, eng::Event*) { SetMapIndex(m_current); }

void CMapScene::SetRank() {
    const int battle = m_current + 1;
    const int rank = Results().GetRank(battle);
    // Rank 2 lights the first two stars; rank 0 hides the three.
    for (int i = 0; i < 3; ++i) m_stars[i]->setVisible(i < rank);
    const int wave = Results().GetEndlessWaveCount(battle);
    m_wave->setString(wave > 0 ? std::to_string(wave) : "");
}
