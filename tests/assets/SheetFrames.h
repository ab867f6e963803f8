// The frames of the data set's sprite sheets, loaded by the engine's sprite-frame cache.
#pragma once

#include <string>
#include <vector>

#include "engine/SpriteFrameCache.h"

class SheetFrames {
public:
    // The sheets the game loads at start.
    static std::vector<std::string> GameSheets() { return {"char", "magic", "shop"}; }

    // Loads NAME.plist with its image for every name; failures are listed in Errors().
    explicit SheetFrames(const std::vector<std::string>& sheets = GameSheets());
    // Whether the frame (full name, ".png" included) is there and lies inside its sheet's image.
    bool Has(const std::string& frameName) const;
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    eng::SpriteFrameCache m_cache;
    std::vector<std::string> m_errors;
};
