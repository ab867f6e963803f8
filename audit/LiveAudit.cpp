#include "audit/LiveAudit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/CBase.h"
#include "core/CTimerMgr.h"
#include "core/LongLived.h"
#include "core/TimeCallback.h"
#include "core/WayOut.h"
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
#include "player/Finger.h"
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
// handler that asked; CheckSceneChangeApplied holds it to that).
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

// The node that shows a registered object: itself, a delegate's node (a box's panel), a battle
// object's sprite, or the node its owner declared it serves.
template <class T>
const Node* NodeOf(const T* p) {
    if (auto* node = dynamic_cast<const Node*>(p)) return node;
    if (auto* delegate = dynamic_cast<const eng::TouchDelegate*>(p)) return delegate->touchNode();
    if (auto* delegate = dynamic_cast<const eng::KeyDelegate*>(p)) return delegate->keyNode();
    if (auto* unit = dynamic_cast<const CBase*>(p)) return unit->GetSprite();
    if (const longlived::Declaration* declared = longlived::Find(p)) return declared->serves.get();
    return nullptr;
}

// Registered for the process by its owner, or the engine's own per-frame update of the actions.
template <class T>
bool ForProcess(const T* p) {
    if (dynamic_cast<const void*>(p) == dynamic_cast<const void*>(&eng::ActionManager::shared())) return true;
    const longlived::Declaration* declared = longlived::Find(p);
    return declared && declared->forProcess;
}

template <class T>
void CheckEach(const std::vector<T*>& registrants, const char* kind, const std::vector<const Node*>& roots,
               std::vector<std::string>& findings) {
    for (T* r : registrants) {
        if (ForProcess(r) || OnStage(NodeOf(r), roots)) continue;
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

std::size_t Printed() { return eng::MessageBox::shared().callCount(); }

bool Exited(std::size_t from) {
    for (const eng::MessageBox::Entry& e : eng::MessageBox::shared().entriesSince(from))
        if (e.title == "@cmd@" && e.text == "exit") return true;
    return false;
}

// The walking player's finger.
player::Finger& Finger() {
    static player::Finger finger(kWalkFinger);
    return finger;
}

// The modal boxes on the stage, topmost first.
std::vector<const Node*> BoxesOnStage() {
    const std::vector<const Node*> roots = StageRoots();
    eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
    std::vector<const Node*> boxes;
    for (eng::TouchDelegate* d : touches.delegates()) {
        if (touches.priorityOf(d) > msgbox::kPriority) break;
        if (OnStage(d->touchNode(), roots)) boxes.push_back(d->touchNode());
    }
    return boxes;
}

// Taps the first button of the topmost modal box on the stage (its panel when it has none); false
// when no box is up.
bool AnswerBox() {
    const std::vector<const Node*> boxes = BoxesOnStage();
    if (boxes.empty()) return false;
    const std::vector<eng::MenuItem*> items = MenuItemsUnder(boxes.front());
    Finger().PressItem(items.empty() ? boxes.front() : items.front());
    return true;
}

// What an input may change at once: a scene change asked for, a command sent, a box opened.
struct Answer {
    bool pending = false;
    std::size_t printed = 0;
    std::size_t boxes = 0;
    bool operator!=(const Answer& o) const { return pending != o.pending || printed != o.printed || boxes != o.boxes; }
};
Answer Now() { return {eng::Director::shared().hasPendingChange(), Printed(), BoxesOnStage().size()}; }

bool BackChangesSomething() {
    const Answer before = Now();
    eng::KeyDispatcher::shared().keyDown(eng::KeyBack);
    return Now() != before;
}

bool WayOutChangesSomething(const wayout::Exit& exit) {
    const Answer before = Now();
    Finger().PressItem(exit.item);
    return Now() != before;
}

// One step out of the running scene; empty when the game answered, else a finding.
std::string StepOut() {
    const eng::Scene* running = eng::Director::shared().runningScene();
    if (AnswerBox()) return "";
    const std::vector<wayout::Exit> exits = wayout::Under(running);
    if (!exits.empty() && !exits.front().backKey) {
        if (BackChangesSomething()) return "the back key changed " + NameOf(running) + ", which takes no key";
        if (WayOutChangesSomething(exits.front())) return "";
    } else {
        if (BackChangesSomething()) return "";
        for (const wayout::Exit& exit : exits)
            if (WayOutChangesSomething(exit)) return "";
    }
    return NameOf(running) + " answers neither the back key nor its way out";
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
    CheckEach(eng::TouchDispatcher::shared().delegates(), "touch delegate", roots, findings);
    CheckEach(eng::KeyDispatcher::shared().delegates(), "key delegate", roots, findings);
    CheckEach(eng::Scheduler::shared().updateTargets(), "update", roots, findings);
    CheckEach(eng::Scheduler::shared().selectorTargets(), "selector of", roots, findings);
    CheckEach(eng::ActionManager::shared().targets(), "action on", roots, findings);
    CheckEach(CGData::Instance().GetObservers(), "observer", roots, findings);
    CheckEach(CTimerMgr::Instance().GetCallbacks(), "timer of", roots, findings);
    CheckScenes(findings);
    return findings;
}

std::vector<std::string> CheckSceneChangeApplied() {
    const eng::Director& director = eng::Director::shared();
    std::vector<std::string> findings;
    if (eng::Scene* pending = director.pendingScene())
        findings.push_back("scene " + NameOf(pending) + " still pending after its frame");
    for (eng::Scene* scene : director.supersededScenes())
        findings.push_back("superseded scene " + NameOf(scene) + " kept after its frame");
    return findings;
}

std::string WalkToMainMenu(const Frames& frames, int steps) {
    const std::size_t from = Printed();
    eng::TouchDispatcher::shared().cancelAllTouches();  // the player lets go first
    if (eng::Director::shared().isPaused())
        if (eng::Application* app = eng::Application::shared()) app->willEnterForeground();
    for (int i = 0; i <= steps; ++i) {
        frames(kSettleFrames);
        if (Exited(from)) return "";
        if (i == steps) break;
        if (std::string stuck = StepOut(); !stuck.empty()) return "the game stopped answering: " + stuck;
    }
    return "the game stopped answering: " + std::to_string(steps) + " steps left it on " +
           NameOf(eng::Director::shared().runningScene());
}

std::vector<std::string> CheckAll(const Frames& frames) {
    std::vector<std::string> findings = CheckRegistrations();
    if (!findings.empty()) return findings;
    const std::string walk = WalkToMainMenu(frames);
    if (!walk.empty()) return {walk};
    findings = CheckRegistrations();
    if (!findings.empty()) return findings;
    return CheckSceneChangeApplied();
}

}  // namespace audit
