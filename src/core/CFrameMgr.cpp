/*
 * Builds frame lists by name from the engine's shared frame cache and keeps them in two maps, one
 * for animations and one for characters. A list is filled on its first request and handed out from
 * the map afterwards. A listener on the engine's cache erases entries whose frames are removed, so
 * a later request builds them anew. Callers that keep a list across such a removal need their own
 * Ref, as CBase holds.
 */
#include "core/CFrameMgr.h"

#include <unordered_set>

#include "engine/BatchNode.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* kSheets[] = {"char.plist", "magic.plist", "shop.plist"};

// Whether the list holds one of the frames.
bool HoldsAny(const eng::FrameList* list, const std::unordered_set<const eng::SpriteFrame*>& frames) {
    for (std::size_t i = 0; list && i < list->count(); ++i)
        if (frames.count(list->get(i))) return true;
    return false;
}

}  // namespace

CFrameMgr& CFrameMgr::Instance() {
    // Allocated and never deleted, so the destructor, which calls the frame cache, does not run
    // for this instance while statics are torn down at exit.
    static CFrameMgr* mgr = new CFrameMgr();
    return *mgr;
}

CFrameMgr::CFrameMgr() {
    m_listener = eng::SpriteFrameCache::shared().addRemoveListener(
        [this](const std::vector<eng::SpriteFrame*>& removed) { OnFramesRemoved(removed); });
    LoadSheets();
}

// The listener captures this, so it has to be unregistered before the object goes.
CFrameMgr::~CFrameMgr() { eng::SpriteFrameCache::shared().removeRemoveListener(m_listener); }

void CFrameMgr::LoadSheets() {
    auto& cache = eng::SpriteFrameCache::shared();
    for (const char* sheet : kSheets)
        if (!cache.hasSheet(sheet)) cache.addSheet(sheet);
}

void CFrameMgr::OnFramesRemoved(const std::vector<eng::SpriteFrame*>& removed) {
    // Frames are matched by address, not by name.
    const std::unordered_set<const eng::SpriteFrame*> gone(removed.begin(), removed.end());
    // erase returns the following iterator, so each pass advances exactly once; stepping on from
    // an erased entry would be undefined.
    for (auto it = m_animations.begin(); it != m_animations.end();)
        it = HoldsAny(it->second.get(), gone) ? m_animations.erase(it) : std::next(it);
    for (auto it = m_chars.begin(); it != m_chars.end();) {
        const CharFrames& set = it->second;
        // One removed frame drops all four directions, because GetCharFrames only rebuilds a
        // character as a whole. Pointers to the erased CharFrames dangle from then on.
        const bool stale = HoldsAny(set.down.get(), gone) || HoldsAny(set.left.get(), gone) ||
                           HoldsAny(set.right.get(), gone) || HoldsAny(set.up.get(), gone);
        it = stale ? m_chars.erase(it) : std::next(it);
    }
}

eng::SpriteFrame* CFrameMgr::GetFrame(const std::string& name) const {
    return eng::SpriteFrameCache::shared().find(name + ".png");
}

eng::FrameList* CFrameMgr::GetFrames(const std::string& name) {
    auto found = m_animations.find(name);
    if (found != m_animations.end()) return found->second.get();
    eng::FrameList* list = eng::FrameList::create();
    // The map's Ref holds the list from here on; filling it afterwards changes the same object.
    m_animations.emplace(name, list);
    // Numbering starts at 1 and stops at the first gap: with walk1, walk2 and walk4 present, the
    // list gets two frames.
    for (int k = 1;; ++k) {
        eng::SpriteFrame* frame = GetFrame(name + std::to_string(k));
        if (!frame) break;
        list->append(frame);
    }
    if (list->count() == 0) list->append(GetFrame(name));
    return list;
}

// Inserting into a std::map does not move its other entries, so the returned address survives
// requests for further characters until OnFramesRemoved erases this one.
CFrameMgr::CharFrames* CFrameMgr::GetCharFrames(const std::string& name) {
    auto found = m_chars.find(name);
    if (found != m_chars.end()) return &found->second;
    CharFrames& set = m_chars[name];
    set.down = eng::FrameList::create();
    set.left = eng::FrameList::create();
    set.right = eng::FrameList::create();
    set.up = eng::FrameList::create();
    LoadFrame(set.left.get(), name, 'l');
    LoadFrame(set.right.get(), name, 'r');
    LoadFrame(set.up.get(), name, 'u');
    LoadFrame(set.down.get(), name, 'd');
    // The order matters: right is filled from left before up and down are filled from right, so a
    // character with only left frames gets them in all four directions. An empty left list has no
    // fallback.
    if (set.right->count() == 0) set.right = set.left->copy();
    if (set.up->count() == 0) set.up = set.right->copy();
    if (set.down->count() == 0) set.down = set.right->copy();
    return &set;
}

int CFrameMgr::LoadFrame(eng::FrameList* list, const std::string& name, char dir) const {
    const std::string prefix = name + "_" + dir + "_";
    for (int k = 1;; ++k) {
        eng::SpriteFrame* frame = GetFrame(prefix + std::to_string(k));
        if (!frame) break;
        list->append(frame);
    }
    // Frames that were in the list before the call are counted too.
    return static_cast<int>(list->count());
}

eng::BatchNode* CFrameMgr::CloneSpriteBatchNode(const std::string& file) { return eng::BatchNode::create(file); }
