// The base of the things on the battle map that own one sprite and follow the game speed.
#pragma once

#include <string>

#include "core/Point.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class FrameList;
class Node;
class Sprite;
}  // namespace eng

class CBase {
public:
    // Keeps the parent (one reference), the name, the position and z; builds nothing yet.
    CBase(eng::Node* parent, const char* name, eng::Point position, int z);
    // Leaves the speed manager, takes the sprite out of the parent and releases both.
    virtual ~CBase();
    CBase(const CBase&) = delete;
    CBase& operator=(const CBase&) = delete;

    // Receives the game-speed factor; nothing here.
    virtual void SetAcc(float factor);
    // The current game-speed factor.
    virtual float GetAccRate() const;
    // The cell under the sprite (truncated); (-1, -1) without a sprite.
    virtual Globaldef::Point GetMapPos() const;
    // The sprite's position; (-1, -1) without a sprite.
    virtual eng::Point GetUIPos() const;
    // Per-frame work; nothing here.
    virtual void tick(float dt);
    // Whether the object still runs (false once its owner may drop it).
    virtual bool IsRun() const { return m_run; }
    // Takes the frame list of the name from the frame manager.
    virtual void CreateFrame(const char* name);
    // Puts a sprite of the first frame (an empty sprite when there is none) into the parent at the position and z.
    virtual void CreateSprite(const char* name);
    // The frame list (null until CreateFrame).
    virtual eng::FrameList* GetFrames() const { return m_frames.get(); }

    // The second construction step, the most-derived constructor's last: frames, sprite, speed.
    void Init();

    eng::Node* GetParent() const { return m_parent.get(); }
    eng::Sprite* GetSprite() const { return m_sprite.get(); }
    const std::string& GetName() const { return m_name; }
    int GetZ() const { return m_z; }

protected:
    eng::Ref<eng::Node> m_parent;
    eng::Ref<eng::Sprite> m_sprite;
    std::string m_name;
    eng::Ref<eng::FrameList> m_frames;
    eng::Point m_position;
    int m_z;
    bool m_run = true;
};
