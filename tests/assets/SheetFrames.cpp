/*
 * Loads the requested sheets into a private cache and checks frames against it, so a frame from a
 * sheet not asked for does not count as present.
 */
#include "SheetFrames.h"

#include "AssetAudit.h"

SheetFrames::SheetFrames(const std::vector<std::string>& sheets) {
    for (const auto& sheet : sheets) {
        std::string error;
        if (!m_cache.addSheet(audit::AssetPath(sheet + ".plist"), &error)) m_errors.push_back(error);
    }
}

bool SheetFrames::Has(const std::string& frameName) const {
    const eng::SpriteFrame* frame = m_cache.find(frameName);
    if (!frame || !frame->texture()) return false;
    const eng::Rect r = frame->rect();
    const eng::Size image = frame->texture()->pixelSize();
    // Touching the far edge is allowed: maxX 64 fits an image 64 wide.
    return r.minX() >= 0 && r.minY() >= 0 && r.maxX() <= image.width && r.maxY() <= image.height &&
           r.size.width > 0 && r.size.height > 0;
}
