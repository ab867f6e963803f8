// One effect sprite on a parent node, driven by engine actions; reports its end to a callback.
#pragma once

#include "battlemodel/CEffectCallBack.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace eng {
class FrameList;
class Node;
class Speed;
class TimedAction;
}  // namespace eng

class CEffect {
public:
    // The sprite of name's first frame at position in parent (z order z); reports to callback.
    CEffect(eng::Node* parent, const char* name, eng::Point position, int z, CEffectCallBack* callback = nullptr,
            unsigned id = 0);
    // Stops the effect silently.
    virtual ~CEffect();
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // True once the effect has ended and its sprite is gone.
    virtual bool IsEnd() const { return !m_sprite; }
    // A change of the game-speed factor; only marks that ride on a unit follow it.
    virtual void SetAcc(float factor) { (void)factor; }
    // Ends the effect: the sprite goes; unless silent the callback hears of it (once at most).
    void Stop(bool silent);
    // Who hears of the end, with which id.
    void SetCallback(CEffectCallBack* callback, unsigned id);
    // Ends the effect and reports it.
    void OnEnd() { Stop(false); }

protected:
    // Frames in the effect's list.
    int FrameCount() const;
    // A zero-length step that ends the effect.
    eng::TimedAction* EndStep();
    // The effect's frames played once at delay seconds a frame.
    eng::TimedAction* PlayOnce(float delay) const;
    // Where node stands in the effect's parent space.
    eng::Point PlaceOf(eng::Node* node) const;
    // Ends the effect at once, reporting it, without showing anything (for a name without frames).
    void EndEmpty();
    // A mark's frames at 0.2 s each, repeated to fill duration (at least once), then the end, under
    // a speed action at factor; runs it and returns it. A name without frames ends at once (null).
    eng::Speed* RunMark(float duration, float factor);

    eng::Node* m_parent;
    eng::Ref<eng::Sprite> m_sprite;
    eng::Ref<eng::FrameList> m_frames;

private:
    CEffectCallBack* m_callback;
    unsigned m_id;
};
