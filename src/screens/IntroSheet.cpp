/*
 * Adds the intro sheet for as long as the object lives and turns picture numbers into frames of
 * the sequence taken at construction. Range only builds a number list and leaves the lookup to
 * Pick.
 */
#include "screens/IntroSheet.h"

#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {
constexpr const char* kSheet = "intro.plist";
}

IntroSheet::IntroSheet() {
    eng::SpriteFrameCache::shared().addSheet(kSheet);
    m_frames = CFrameMgr::Instance().GetFrames("intro");
}

IntroSheet::~IntroSheet() { eng::SpriteFrameCache::shared().removeSheet(kSheet); }

eng::FrameList* IntroSheet::Pick(const std::vector<int>& numbers) const {
    eng::FrameList* list = eng::FrameList::create();
    // Picture n sits at index n - 1; 0 is skipped first, because -1 cast to size_t would become a
    // huge index.
    for (int n : numbers)
        if (n >= 1) list->append(m_frames->get(static_cast<size_t>(n - 1)));
    return list;
}

eng::FrameList* IntroSheet::Range(int first, int last) const {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return Pick(numbers);
}

eng::Sprite* IntroSheet::AddPicture(eng::Scene* scene, int n) const {
    eng::Sprite* picture = eng::Sprite::createWithFrame(n >= 1 ? m_frames->get(static_cast<size_t>(n - 1)) : nullptr);
    if (!picture) picture = eng::Sprite::create();
    scene->addChild(picture, 0);
    picture->setPosition(kDesignCentreX, kDesignCentreY);
    return picture;
}
