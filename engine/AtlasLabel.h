// A label drawn from a character atlas image of equal glyphs.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace eng {

/// Text whose character c is glyph (c − first character) of the atlas, left to right, then top to bottom; anchor (0, 0).
class AtlasLabel : public Node {
public:
    AtlasLabel();

    /// An autoreleased label; null when the atlas image cannot be loaded or the glyph size is not positive.
    static AtlasLabel* create(const std::string& text, const std::string& atlasFile, int glyphWidth, int glyphHeight,
                              char firstChar);
    /// Initialises in place on an atlas texture; false when the texture is null or the glyph size is not positive.
    bool initWithAtlas(const std::string& text, Texture* atlas, int glyphWidth, int glyphHeight, char firstChar);

    /// Changes the text; the size becomes (characters × glyph width, glyph height).
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    Texture* atlas() const { return atlas_.get(); }
    /// The number of glyphs the atlas holds.
    int glyphCount() const { return glyphCount_; }
    /// The glyph size in pixels and the character of glyph 0.
    int glyphWidth() const { return glyphWidth_; }
    int glyphHeight() const { return glyphHeight_; }
    char firstChar() const { return first_; }
    /// The characters of the text that have no glyph in the atlas, in text order.
    const std::string& missingCharacters() const { return missing_; }

private:
    std::string text_;
    Ref<Texture> atlas_;
    int glyphWidth_ = 0, glyphHeight_ = 0;
    char first_ = 0;
    int glyphCount_ = 0;
    std::string missing_;
};

}  // namespace eng
