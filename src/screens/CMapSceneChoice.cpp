// The world map's choice of difficulty and mode, and the review prompt.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/CSceneCallBack.h"
#include "engine/MessageBox.h"
#include "engine/TextLabel.h"
#include "screens/CLevelMenuItem.h"
#include "screens/CMapScene.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/Saturate.h"

namespace {

constexpr long long kReviewHours = 3600;  // seconds of play before each prompt
constexpr int kReviewPrompts = 2;         // prompts before the player is left alone
constexpr int kReviewed = 255;            // the prompt count once reviewed
constexpr int kReviewJewels = 5;
constexpr unsigned char kDimAlpha = 128;

// One flag for the whole process, so it outlives the scene and a rebuilt map does not ask again.
bool& ReviewFlag() {
    static bool pending = true;
    return pending;
}

const CBattleResult& Results() { return CGStorageData::Instance().battleResult; }

// The clamp keeps the stored level within the three difficulties, even when CheckLevel passes -1.
void SetLevel(int level) { CGData::Instance().SetLevel(std::clamp(level, 0, 2)); }

}  // namespace

bool CMapScene::GetReviewFlag() { return ReviewFlag(); }

void CMapScene::SetReviewFlag(bool on) { ReviewFlag() = on; }

void CMapScene::CheckLevel(int index) {
    for (CLevelMenuItem* button : m_levels) {
        button->Select(false);
        button->setEnabled(false);
    }
    const int top = Results().GetMaxLevel();
    // A newly chosen map starts at the highest open difficulty; a refresh of the same map keeps
    // the one the player picked.
    if (index != m_current) SetLevel(top);
    const int live = CGData::Instance().GetLevel();
    int enabledTop = top, chosen = live;
    // The map is not yet open at the top difficulty, so that button stays disabled. With top 2 and
    // live 2 the level drops to 1, and Normal and Nightmare are enabled; with live already 1 the
    // same two are enabled and the level is kept.
    if (index >= Results().GetMaxAvailableBattle(top)) {
        if (live == top) {
            chosen = live - 1;
            SetLevel(chosen);
            enabledTop = chosen;
        } else {
            enabledTop = top - 1;
        }
    }
    SetLevel(chosen);
    for (int i = 0; i <= enabledTop && i < 3; ++i) m_levels[i]->setEnabled(true);
    // With top 0 and the map closed there, chosen is -1: the stored level is 0, and no button is
    // enabled or marked.
    if (chosen >= 0 && chosen < 3) m_levels[chosen]->Select(true);
}

void CMapScene::SetModeButtons(int available) {
    m_classic->setEnabled(m_current < available);
    // IsEnableEndless takes the battle number, which is the map index plus 1.
    m_survival->setEnabled(Results().IsEnableEndless(m_current + 1));
}

void CMapScene::ChooseLevel(int level) {
    SetLevel(level);
    // SetMapIndex skips CheckLevel when the current map is not available at the new level, so the
    // mark is moved here as well.
    for (int i = 0; i < 3; ++i) m_levels[i]->Select(i == level);
    SetMapIndex(m_current);
}

void CMapScene::OnNormal(eng::Object*) { ChooseLevel(0); }

void CMapScene::OnNightmare(eng::Object*) { ChooseLevel(1); }

void CMapScene::OnHell(eng::Object*) { ChooseLevel(2); }

void CMapScene::OnClassic(eng::Object*) { StartBattle(0); }

void CMapScene::OnEndless(eng::Object*) { StartBattle(1); }

void CMapScene::StartBattle(int mode) {
    CGData::Instance().SetMode(mode);
    // The clamp turns an m_current of -1, where no map was ever shown, into battle 1.
    CGData::Instance().SetBattle(std::clamp(m_current + 1, 1, 32));
    m_owner->OnSceneEnd(this, SCENE_BATTLE, 0);
}

void CMapScene::OpenReviewPrompt() {
    const CGStorageData& save = CGStorageData::Instance();
    const int count = save.statistics.reviewPrompt;
    if (!ReviewFlag() || count >= kReviewPrompts || save.purchase.reviewRewarded != 0) return;
    // The first prompt needs 3600 seconds of play and the second 7200. The count is widened first
    // so that the product is computed in long long.
    if (save.statistics.playSeconds < (static_cast<long long>(count) + 1) * kReviewHours) return;
    ReviewFlag() = false;
    m_reviewBox = std::make_unique<MapBox>("reviewdialog", this, MapBoxCallback(this, &CMapScene::OnReviewClick),
                                           "review", "cancel", kDimAlpha);
}

void CMapScene::OnReviewClick(void*, int button) {
    CGStorageData& save = CGStorageData::Instance();
    if (button == 1) {
        // 255 is above kReviewPrompts, so no further prompt opens; reviewRewarded blocks it too,
        // which keeps the jewels to one gift.
        save.statistics.reviewPrompt = kReviewed;
        save.money.AddJewel(kReviewJewels);
        save.purchase.reviewRewarded = 1;
        save.SetDirty(true);
        CGData::Instance().ToggleMoneyBag();
        eng::messageBox("self", "@openurl@");
    } else {
        // A refusal uses up one prompt: a count of 0 becomes 1, and the next box waits for the
        // longer play time.
        AddSaturated(save.statistics.reviewPrompt, 1);
        save.SetDirty(true);
    }
    // Both answers are reported, the button number last, as in "map,review,1".
    eng::messageBox(("map,review," + std::to_string(button)).c_str(), "@analytics_event@");
}

void CMapScene::StepLevelLabel(int step) {
    if (m_levelLabel) {
        // Text that is not a number reads as 0, so a step up shows 1 and a step down shows 3.
        // Without a label only the stars are refreshed.
        const int shown = std::atoi(m_levelLabel->string().c_str());
        int next = 0;
        if (step > 0)
            next = shown >= 3 ? 1 : shown + 1;
        else
            next = shown <= 1 ? 3 : shown - 1;
        m_levelLabel->setString(std::to_string(next));
    }
    SetRank();
}

void CMapScene::OnLevelUp(eng::Object*) { StepLevelLabel(1); }

void CMapScene::OnLevelDown(eng::Object*) { StepLevelLabel(-1); }
