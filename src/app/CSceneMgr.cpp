/*
 * Routes the game from scene to scene: a scene reports its end with a code, and the matching Show
 * method builds the next scene and hands it to the engine's director. Play time is counted on the
 * way, from a time mark that moves forward with each count. Before a change of scene, the time is
 * added first and the open slot marked after it, so that what is written includes the time. Going
 * to the background follows the same order.
 */
#include "app/CSceneMgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/CCompanyScene.h"
#include "battlescene/CBattleScene.h"
#include "core/CGOptions.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "rules/CEventData.h"
#include "rules/CSoliderData.h"
#include "screens/CEquipScene.h"
#include "screens/CInAppProxy.h"
#include "screens/CInappScene.h"
#include "screens/CInventoryScene.h"
#include "screens/CMainScene.h"
#include "screens/CMapScene.h"
#include "screens/CSaveDataScene.h"
#include "screens/CShopScene.h"
#include "screens/CSkillScene.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/Random48.h"
#include "util/Saturate.h"
#include "util/WallClock.h"

// Built on the first call and never deleted, so the reference stays good until the process ends.
CSceneMgr& CSceneMgr::Instance() {
    static CSceneMgr* mgr = new CSceneMgr();
    return *mgr;
}

// The clock reading serves twice: it starts the play time count and seeds the generator. The
// options need their file name before Load.
CSceneMgr::CSceneMgr() : m_run(true), m_timeMark(WallClock::Now()) {
    Random48::Seed(m_timeMark);
    CGOptions::Instance().SetFileName("options.dat");
    CGOptions::Instance().Load();
    CGData::Instance().SetPause(0);
    CSoliderData::Instance();
    CEventData::Instance().Load("event.txt");
}

void CSceneMgr::Run() { ShowCompany(); }

void CSceneMgr::OnSceneEnd(eng::Scene* scene, int code, intptr_t) {
    CGStorageData& save = CGStorageData::Instance();
    const int32_t played = save.statistics.playSeconds;
    SetPlayTime();
    // The time reaches the slot file before the next screen can load the slot from it.
    if (save.statistics.playSeconds != played || save.IsDirty()) save.SetDirty(true);
    // Stands before the repeat test, so a request that is then dropped has still settled and
    // counted its time.
    CInAppProxy::Instance().SettleOwed();
    if (IsRepeat(scene, code)) return;
    switch (code) {
        case SCENE_MAP: ShowWorldMap(); break;
        case SCENE_BATTLE: ShowBattleScene(); break;
        case SCENE_MAIN: ShowMainMenu(); break;
        case SCENE_SHOP: ShowShop(); break;
        case SCENE_EQUIP: ShowEquip(); break;
        case SCENE_INVENTORY: ShowInventory(); break;
        case SCENE_INAPP: ShowInApp(); break;
        case SCENE_POP: PopScene(); break;
        case SCENE_SAVEDATA: ShowSaveData(); break;
        case SCENE_SKILL: ShowSkills(); break;
        default: break;
    }
}

// Compares with the last request only, and remembers the new one either way. If a scene asks for
// the map twice in frame 120, the second call returns true; if it asks for the shop in between,
// the second map request differs from the last and is served. The scene is compared by address and
// never read, and the frame number keeps a later scene at a reused address from matching.
bool CSceneMgr::IsRepeat(eng::Scene* scene, int code) {
    const eng::Director& director = eng::Director::shared();
    const Request request{scene, code, director.frameCount()};
    const bool repeat = director.hasPendingChange() && request.scene == m_last.scene && request.code == m_last.code &&
                        request.frame == m_last.frame;
    m_last = request;
    return repeat;
}

void CSceneMgr::Announce(const char* page) { eng::messageBox(page, "@analytics_page@"); }

void CSceneMgr::Hand(eng::Scene* scene, bool push) {
    if (push)
        PushScene(scene);
    else
        RunScene(scene);
    // The director holds its own reference by now; this gives up the one from new, so the scene
    // goes when the director drops it.
    scene->release();
}

void CSceneMgr::ShowCompany() {
    Announce("company");
    Hand(new CCompanyScene(this));
}

void CSceneMgr::ShowMainMenu() {
    Announce("main");
    Hand(new CMainScene(this));
}

void CSceneMgr::ShowWorldMap() {
    Announce("map");
    CGStorageData::Instance().SetDirty(true);
    Hand(new CMapScene(this));
}

void CSceneMgr::ShowBattleScene() {
    Announce("battle");
    auto* scene = new CBattleScene(this);
    // The map is set before Hand, while this method still owns the scene.
    scene->ChangeMap(CGData::Instance().GetBattle());
    Hand(scene);
}

void CSceneMgr::ShowShop() {
    Announce("shop");
    Hand(new CShopScene(this));
}

void CSceneMgr::ShowEquip() {
    Announce("equip");
    Hand(new CEquipScene(this));
}

void CSceneMgr::ShowInventory() {
    Announce("inventory");
    Hand(new CInventoryScene(this));
}

void CSceneMgr::ShowInApp() {
    Announce("inapp");
    // Pushed, not run: the scene below stays alive for SCENE_POP to return to.
    Hand(new CInappScene(this), true);
}

void CSceneMgr::ShowSaveData() {
    Announce("savedata");
    Hand(new CSaveDataScene(this));
}

void CSceneMgr::ShowSkills() {
    Announce("skill");
    Hand(new CSkillScene(this));
}

void CSceneMgr::RunScene(eng::Scene* scene) {
    eng::Director& director = eng::Director::shared();
    if (director.runningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
}

void CSceneMgr::PushScene(eng::Scene* scene) { eng::Director::shared().pushScene(scene); }

void CSceneMgr::PopScene() { eng::Director::shared().popScene(); }

eng::Scene* CSceneMgr::GetCurScene() const { return eng::Director::shared().runningScene(); }

void CSceneMgr::Pause() {
    eng::Director::shared().pause();
    SetPlayTime();
    CGStorageData::Instance().SetDirty(true);
    CGData::Instance().SetPause(1);
}

void CSceneMgr::Resume() {
    if (m_run) eng::Director::shared().resume();
    // Moves the mark past the time in the background, which would otherwise count as play.
    m_timeMark = WallClock::Now();
}

void CSceneMgr::SetPlayTime() {
    const long now = WallClock::Now();
    // After the clock is set back, the mark stays: with a mark of 100, a reading of 90 adds
    // nothing, and a later 130 adds 30.
    if (now <= m_timeMark) return;
    // Saturates at the counter's maximum, also when the clock jumps years ahead.
    const uint64_t gap = static_cast<uint64_t>(now) - static_cast<uint64_t>(m_timeMark);
    // The gap is taken unsigned because a signed difference could overflow; the cap lets it fit
    // the signed type again.
    constexpr uint64_t kMaxGap = std::numeric_limits<long long>::max();
    AddSaturated(CGStorageData::Instance().statistics.playSeconds, static_cast<long long>(std::min(gap, kMaxGap)));
    m_timeMark = now;
}
