#include "LiveAudit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "battlescene/CEnergyPool.h"
#include "core/CBase.h"
#include "core/CTimerMgr.h"
#include "core/TouchHelper.h"
#include "core/TimeCallback.h"
#include "engine/ActionManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "rules/CSoliderData.h"
#include "screens/CMainScene.h"
#include "state/CGData.h"
#include "ui/CMessageBox.h"

namespace audit {
namespace {

using eng::Node;

constexpr int kSettleFrames = 90;  // a box drops in or flies out in under a second
constexpr int kWalkFinger = 7;     // a finger the players' scripts do not use

template <class T>
std::string NameOf(const T* p) {
    if (!p) return "null";
    const char* mangled = typeid(*p).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

// The scenes a registration may belong to: those on the stack (a scene below the pushed store
// keeps its registrations while it waits to come back unchanged), the one pending this frame and
// those it superseded (the director lets go of them at the next scene change, not inside the
// handler that asked).
std::vector<const Node*> StageRoots() {
    const eng::Director& director = eng::Director::shared();
    std::vector<const Node*> roots;
    for (eng::Scene* scene : director.scenes()) roots.push_back(scene);
    if (director.pendingScene()) roots.push_back(director.pendingScene());
    for (eng::Scene* scene : director.supersededScenes()) roots.push_back(scene);
    return roots;
}

// Whether the node stands on one of the roots, or is off the tree with only the autorelease
// pool's references left, so that the end of this frame frees it.
bool OnStage(const Node* node, const std::vector<const Node*>& roots) {
    if (node && !node->parent() && node->refCount() <= node->pooledCount()) return true;
    while (node && node->parent()) node = node->parent();
    return node && std::find(roots.begin(), roots.end(), node) != roots.end();
}

// The node that shows a registered object: itself, a delegate's node (a box's panel) or a
// battle object's sprite.
template <class T>
const Node* NodeOf(const T* p) {
    if (auto* node = dynamic_cast<const Node*>(p)) return node;
    if (auto* delegate = dynamic_cast<const eng::TouchDelegate*>(p)) return delegate->touchNode();
    if (auto* unit = dynamic_cast<const CBase*>(p)) return unit->GetSprite();
    return nullptr;
}

bool BattleOnStage(const std::vector<const Node*>& roots) {
    for (const Node* root : roots)
        for (const Node* child : root->children())
            if (dynamic_cast<const BattleScene*>(child)) return true;
    return false;
}

// The process's long-lived listeners, and when each may be registered without a node on the stage:
// the soldier tables observe the live values for the process; the action manager and the timer
// manager are the engine's and the game's per-frame updates.
bool LongLivedObserver(const CGDataCallBack* o) { return dynamic_cast<const CSoliderData*>(o) != nullptr; }
bool LongLivedUpdate(const eng::UpdateTarget* t) {
    return t == &eng::ActionManager::shared() || dynamic_cast<const CTimerMgr*>(t) != nullptr;
}
// The energy pool lives for the process; its timer runs only while a battle is on the stage.
bool LongLivedTimer(const TimeCallback* t, const std::vector<const Node*>& roots) {
    return dynamic_cast<const CEnergyPool*>(t) != nullptr && BattleOnStage(roots);
}

template <class T, class Exempt>
void CheckEach(const std::vector<T*>& registrants, const char* kind, Exempt exempt,
               const std::vector<const Node*>& roots, std::vector<std::string>& findings) {
    for (T* r : registrants) {
        if (exempt(r) || OnStage(NodeOf(r), roots)) continue;
        findings.push_back(std::string(kind) + " " + NameOf(r) + " belongs to nothing on the stage");
    }
}

void CheckScenes(std::vector<std::string>& findings) {
    const eng::Director& director = eng::Director::shared();
    const std::size_t held =
        director.scenes().size() + (director.pendingScene() ? 1 : 0) + director.supersededScenes().size();
    if (eng::Scene::liveCount() > held)
        findings.push_back(std::to_string(eng::Scene::liveCount()) + " scenes alive, " + std::to_string(held) +
                           " on the stage or leaving it");
}

bool Exited(std::size_t from) {
    for (const eng::MessageBox::Entry& e : eng::MessageBox::shared().entriesSince(from))
        if (e.title == "@cmd@" && e.text == "exit") return true;
    return false;
}

eng::Point CentreOf(const Node* node) {
    const eng::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void Tap(eng::Point at) {
    eng::TouchDriver driver;
    driver.began(kWalkFinger, at);
    driver.ended(kWalkFinger, at);
}

// Taps the first button of the topmost modal box on the stage (its panel when it has none); false
// when no box is up.
bool AnswerBox(const std::vector<const Node*>& roots) {
    eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
    for (eng::TouchDelegate* d : touches.delegates()) {
        if (touches.priorityOf(d) > msgbox::kPriority) break;
        const Node* box = d->touchNode();
        if (!OnStage(box, roots)) continue;
        const std::vector<eng::MenuItem*> items = MenuItemsUnder(box);
        const eng::Point at = items.empty() ? CentreOf(box) : CentreOf(items.front());
        Tap(at);
        return true;
    }
    return false;
}

// The battle handles no key (by design): the way out is the control bar's exit button, on the
// first cell. False when no battle runs.
bool LeaveBattle() {
    if (!dynamic_cast<CBattleScene*>(eng::Director::shared().runningScene())) return false;
    Tap(TouchHelper::ScreenConvert(Globaldef::Point{0, 0}));
    return true;
}

}  // namespace

std::vector<eng::MenuItem*> MenuItemsUnder(const eng::Node* node) {
    std::vector<eng::MenuItem*> items;
    if (!node || !node->isVisible()) return items;
    if (auto* item = dynamic_cast<const eng::MenuItem*>(node); item && item->isEnabled())
        items.push_back(const_cast<eng::MenuItem*>(item));
    for (const Node* child : node->children())
        for (eng::MenuItem* item : MenuItemsUnder(child)) items.push_back(item);
    return items;
}

std::vector<std::string> CheckRegistrations() {
    const std::vector<const Node*> roots = StageRoots();
    std::vector<std::string> findings;
    auto none = [](const void*) { return false; };
    CheckEach(eng::TouchDispatcher::shared().delegates(), "touch delegate", none, roots, findings);
    CheckEach(eng::KeyDispatcher::shared().delegates(), "key delegate", none, roots, findings);
    CheckEach(eng::Scheduler::shared().updateTargets(), "update", LongLivedUpdate, roots, findings);
    CheckEach(eng::Scheduler::shared().selectorTargets(), "selector of", none, roots, findings);
    CheckEach(eng::ActionManager::shared().targets(), "action on", none, roots, findings);
    CheckEach(CGData::Instance().GetObservers(), "observer", LongLivedObserver, roots, findings);
    CheckEach(CTimerMgr::Instance().GetCallbacks(), "timer of",
              [&roots](const TimeCallback* t) { return LongLivedTimer(t, roots); }, roots, findings);
    CheckScenes(findings);
    return findings;
}

std::string WalkToMainMenu(const Frames& frames, int steps) {
    const std::size_t from = eng::MessageBox::shared().callCount();
    eng::TouchDispatcher::shared().cancelAllTouches();  // the player lets go first
    if (eng::Director::shared().isPaused())
        if (eng::Application* app = eng::Application::shared()) app->willEnterForeground();
    for (int i = 0; i <= steps; ++i) {
        frames(kSettleFrames);
        if (Exited(from) || dynamic_cast<CMainScene*>(eng::Director::shared().runningScene())) return "";
        if (i == steps) break;
        if (!AnswerBox(StageRoots()) && !LeaveBattle()) eng::KeyDispatcher::shared().keyDown(eng::KeyBack);
    }
    return "the game stopped answering: " + std::to_string(steps) + " backs and boxes left it on " +
           NameOf(eng::Director::shared().runningScene());
}

std::vector<std::string> CheckAll(const Frames& frames) {
    std::vector<std::string> findings = CheckRegistrations();
    if (!findings.empty()) return findings;
    const std::string walk = WalkToMainMenu(frames);
    if (!walk.empty()) return {walk};
    return CheckRegistrations();
}

}  // namespace audit
