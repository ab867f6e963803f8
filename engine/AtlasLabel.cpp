/*
 * Sets up a label on a grid of equal glyphs and recomputes its size and its undrawable characters
 * whenever the text changes.
 */
#include "engine/AtlasLabel.h"

#include "engine/TextureCache.h"

namespace eng {

AtlasLabel::AtlasLabel() { setAnchorPoint({0, 0}); }

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& atlasFile, int glyphWidth,
                               int glyphHeight, char firstChar) {
    auto* label = new AtlasLabel;
    if (!label->initWithAtlas(text, TextureCache::shared().addImage(atlasFile), glyphWidth, glyphHeight, firstChar)) {
        // Gives up the creation reference, which destroys the half-made label.
        label->release();
        return nullptr;
    }
    return autoreleased(label);
}

bool AtlasLabel::initWithAtlas(const std::string& text, Texture* atlas, int glyphWidth, int glyphHeight,
                               char firstChar) {
    if (!atlas || glyphWidth <= 0 || glyphHeight <= 0) return false;
    atlas_ = atlas;
    glyphWidth_ = glyphWidth;
    glyphHeight_ = glyphHeight;
    first_ = firstChar;
    const Size pixels = atlas->pixelSize();
    // Partial cells at the edges do not count: a 100 × 40 atlas with 16 × 16 glyphs holds 6 × 2 =
    // 12.
    glyphCount_ = int(pixels.width) / glyphWidth * (int(pixels.height) / glyphHeight);
    // Must follow the first character and the glyph count, which setString uses to find missing
    // characters.
    setString(text);
    return true;
}

void AtlasLabel::setString(const std::string& text) {
    text_ = text;
    missing_.clear();
    for (char c : text_) {
        // Compared as unsigned, so bytes above 127 do not turn negative. With first character '0',
        // '7' is glyph 7 and a space is -16, hence missing.
        const int glyph = int(static_cast<unsigned char>(c)) - int(static_cast<unsigned char>(first_));
        if (glyph < 0 || glyph >= glyphCount_) missing_.push_back(c);
    }
    // Missing characters still take a full glyph width.
    setContentSize({float(text_.size()) * float(glyphWidth_), float(glyphHeight_)});
}

}  // namespace eng
