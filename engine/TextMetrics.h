// Measuring text for labels, behind an interface that tests can replace.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace eng {

/// The sizes of text in a font: one line's advance and the height of a line.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// The advance width in pixels of one line (no line break) in the font at the size.
    virtual float lineWidth(const std::string& fontName, float size, const std::string& line) = 0;
    /// The height in pixels of one line in the font at the size.
    virtual float lineHeight(const std::string& fontName, float size) = 0;

    /// The metrics labels measure with: the injected ones, else the FreeType ones.
    static TextMetrics& shared();
    /// Injects the metrics labels measure with (not owned); null restores the FreeType ones.
    static void setShared(TextMetrics* metrics);
};

/// The extent of a text: "\n" breaks lines; widest line × (lines × line height), rounded up to whole pixels; empty text is 0 × 0.
Size measureText(TextMetrics& metrics, const std::string& fontName, float size, const std::string& text);

}  // namespace eng
