// The "intro" picture sequence of the intro and ending scenes, from the sheet "intro.plist".
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/FrameList.h"
#include "engine/Ref.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class IntroSheet {
public:
    // Adds the sheet's frames to the engine's frame cache and takes the sequence "intro".
    IntroSheet();
    // Removes the sheet's frames from the frame cache.
    ~IntroSheet();
    IntroSheet(const IntroSheet&) = delete;
    IntroSheet& operator=(const IntroSheet&) = delete;

    // Frames n (counted from 1) in the order given, those that exist; autoreleased.
    eng::FrameList* Pick(const std::vector<int>& numbers) const;
    // Frames first..last that exist; autoreleased.
    eng::FrameList* Range(int first, int last) const;
    // The number of frames of the sequence.
    int Count() const { return static_cast<int>(m_frames->count()); }
    // A full-screen picture of frame n on the scene at z 0 (an empty sprite when frame n is missing).
    eng::Sprite* AddPicture(eng::Scene* scene, int n) const;

private:
    eng::Ref<eng::FrameList> m_frames;
};
