// The battle layer's frame: the wave preview's hold, the wave, the soldiers and the bars; the
// creation of each wave with its entrance marks; pause, resume and the game speed.
#include <algorithm>

#include "app/CSceneMgr.h"
#include "battledata/CBattleData.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CEnergyPool.h"
#include "battlescene/CSolider.h"
#include "core/CSpeedMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/Director.h"
#include "engine/RotateTowards.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "state/CGData.h"
#include "ui/CInfoDialog.h"

namespace {

constexpr int kMarkZ = 10;
// The box an entrance mark is kept in, on the screen.
constexpr float kMarkMinX = 40, kMarkMaxX = 440, kMarkMinY = 60, kMarkMaxY = 260;
// A mark on its entrance's centre points up or down, away from the nearer edge.
constexpr float kMarkUp = -90, kMarkDown = 90;

}  // namespace

// The early exits come in a fixed order: no battle data, then an ended battle, then no wave or a
// preview on show. In each of them the wave, the soldiers and both bars stand still for the frame.
void BattleScene::tick(float dt) {
    if (!m_battleData) {
        LeaveUnbuiltBattle();
        return;
    }
    if (m_ended) {
        EndBattle();
        return;
    }
    if (!m_wave || HoldForPreview(dt)) return;
    m_wave->tick(dt);
    // CreateWave can leave m_wave null, and TickSoliders uses it unchecked, so the soldiers skip
    // the frame in which a wave ends. The bars tick either way.
    if (m_wave->IsEnd())
        CreateWave();
    else
        TickSoliders(dt);
    m_ctrlBar.tick(dt);
    m_skillBar.tick(dt);
}

// Returns true even in the frame that removes the preview, so the wave first moves one frame
// later. If the hold were 3, a timer at 2.9 with a dt of 0.2 would reach 3.1 and the preview would
// go in that same call.
bool BattleScene::HoldForPreview(float dt) {
    if (!m_wavePreview) return false;
    if (m_wavePreview->GetTimer() < kPreviewHold) {
        m_wavePreview->SetTimer(m_wavePreview->GetTimer() + dt);
        if (m_wavePreview->GetTimer() < kPreviewHold) return true;
    }
    m_wavePreview.reset();
    HideEntryMark();
    CEnergyPool::Instance().Resume();
    return true;
}

void BattleScene::TickSoliders(float dt) {
    // Collected once per frame, so each soldier checks against the same list.
    const int angry = m_wave->GetAngryEnemies(m_angryEnemies);
    DeleteSellSolider();
    for (size_t i = 0; i < m_soldiers.size(); ++i) {
        m_soldiers[i]->tick(dt);
        if (angry > 0) m_soldiers[i]->BlowCheck(m_angryEnemies);
    }
}

// An ended battle creates and counts no further wave.
void BattleScene::CreateWave() {
    if (m_ended || !m_battleData) return;
    m_battleData->DeleteWave(m_wave);
    m_wave = m_battleData->CreateWave(m_mapNode.get(), m_mapLayer.get(), m_waveEntrances);
    for (const SoliderPtr& solider : m_soldiers) solider->SetWave(m_wave);
    if (!m_wave) {
        OnEnd();
        return;
    }
    CGData::Instance().SetWave(CGData::Instance().GetWave() + 1);
    m_wavePreview.reset();  // the old preview leaves the screen before the new one is built
    // While the exit box asks, a new wave runs without a preview that would take the box's touches.
    if (m_exitBox && m_exitBox->IsShown()) return;
    m_wavePreview = std::make_unique<WavePreview>(m_owner, BoxCallback(this, &BattleScene::OnWaveInfoClick), m_wave);
    // The exit button answers above the preview, so a battle whose waves follow one another
    // without pause can still be left.
    m_wavePreview->SetPassThrough([this](eng::Touch* touch) { return IsOnExitButton(touch); });
    ShowEntryMark();
    CEnergyPool::Instance().Pause();
}

void BattleScene::ShowEntryMark() {
    const std::vector<Entry>& entries = CGData::Instance().GetEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Mark i belongs to entry i. Marks are created once, when an entry first needs one, and
        // reused for later waves.
        if (i == m_entryMarks.size()) {
            eng::Sprite* mark = eng::Sprite::createWithFrameName("entrymark.png");
            if (!mark) mark = eng::Sprite::create();
            addChild(mark, kMarkZ);
            m_entryMarks.emplace_back(mark);
        }
        eng::Sprite* mark = m_entryMarks[i].get();
        const eng::Point at = GetMarkPos(entries[i]);
        const eng::Point target = TouchHelper::MapConvert(Globaldef::Point{entries[i].fromX, entries[i].fromY});
        mark->setPosition(at);
        // Equal points mean the clamp changed nothing and there is no direction to compute, so a
        // fixed angle is used. Otherwise the mark was pushed inwards and turns towards the real
        // entrance.
        if (at == target)
            mark->setRotation(at.y > kDesignCentreY ? kMarkUp : kMarkDown);
        else
            mark->setRotation(eng::RotateTowards::angleTowards(at, target));
        const int number = static_cast<int>(i) + 1;
        // Entrances are numbered from 1, and 0 stands for all of them: {2} shows only the mark at
        // index 1, {0} shows every mark.
        mark->setVisible(m_waveEntrances.count(0) != 0 || m_waveEntrances.count(number) != 0);
    }
}

void BattleScene::HideEntryMark() {
    for (const auto& mark : m_entryMarks) mark->setVisible(false);
}

eng::Point BattleScene::GetMarkPos(const Entry& entry) const {
    const eng::Point centre = TouchHelper::MapConvert(Globaldef::Point{entry.fromX, entry.fromY});
    // A centre at (-20, 300) gives a mark at (40, 260).
    return {std::clamp(centre.x, kMarkMinX, kMarkMaxX), std::clamp(centre.y, kMarkMinY, kMarkMaxY)};
}

void BattleScene::OnHelpClick(void*, int) { CreateWave(); }

void BattleScene::OnWaveInfoClick(void*, int) {}

// Director, run flag and energy pool change together here. The button's picture is not touched;
// callers that need it call ShowRunState.
void BattleScene::OnRunClick(int paused) {
    if (paused != 0) {
        eng::Director::shared().pause();
        CSceneMgr::Instance().SetRunFlag(false);
        CEnergyPool::Instance().Pause();
    } else {
        eng::Director::shared().resume();
        CSceneMgr::Instance().SetRunFlag(true);
        CEnergyPool::Instance().Resume();
    }
}

void BattleScene::ShowRunState(int state) { m_ctrlBar.SetItemIndex(kRunButton, state); }

// Returns at once while the game runs, so a call during a wave preview does not restart the energy
// pool that CreateWave paused.
void BattleScene::Resume() {
    if (CSceneMgr::Instance().GetRunFlag()) return;
    ShowRunState(0);
    OnRunClick(0);
}

void BattleScene::OnPauseChanged(int flag) {
    // Only 1 pauses; any other flag runs the game.
    const int paused = flag == 1 ? 1 : 0;
    ShowRunState(paused);
    OnRunClick(paused);
}

// State 0 gives speed 1, state 1 gives speed 2.
void BattleScene::OnX1Click(int state) { CSpeedMgr::Instance().SetAcc(static_cast<float>(state) + 1.0f); }
