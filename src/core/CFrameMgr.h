// Sprite frames by the game's naming schemes: single frames, animations and walking characters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/FrameList.h"
#include "engine/Ref.h"

namespace eng {
class BatchNode;
class SpriteFrame;
}  // namespace eng

class CFrameMgr {
public:
    // The four direction lists of a character, in this order.
    struct CharFrames {
        eng::Ref<eng::FrameList> down;
        eng::Ref<eng::FrameList> left;
        eng::Ref<eng::FrameList> right;
        eng::Ref<eng::FrameList> up;
    };

    // The one frame manager; created on first use (loading the sheets), never destroyed.
    static CFrameMgr& Instance();

    // Adds the sheets "char", "magic" and "shop" to the engine's frame cache; both caches empty.
    // It follows the engine's frame cache: a list holding a frame the cache drops is dropped too.
    CFrameMgr();
    ~CFrameMgr();
    CFrameMgr(const CFrameMgr&) = delete;
    CFrameMgr& operator=(const CFrameMgr&) = delete;

    // The cached frame named name + ".png", or null.
    eng::SpriteFrame* GetFrame(const std::string& name) const;
    // The animation name1.png, name2.png, ... (else name.png alone); cached, never null.
    eng::FrameList* GetFrames(const std::string& name);
    // The character's four lists (name_l_1.png, ...) with their fallbacks; cached, never null.
    CharFrames* GetCharFrames(const std::string& name);
    // Appends name_<dir>_1.png, name_<dir>_2.png, ... up to the first missing; returns the list's count.
    int LoadFrame(eng::FrameList* list, const std::string& name, char dir) const;
    // A new autoreleased batch node on the image file; null when it cannot be read.
    static eng::BatchNode* CloneSpriteBatchNode(const std::string& file);

    // Adds those of the three sheets that are not in the engine's frame cache.
    void LoadSheets();

private:
    // The engine's frame cache has dropped these frames.
    void OnFramesRemoved(const std::vector<eng::SpriteFrame*>& removed);

    int m_listener = 0;
    std::map<std::string, CharFrames> m_chars;
    std::map<std::string, eng::Ref<eng::FrameList>> m_animations;
};
