// Text metrics read from TrueType fonts with FreeType.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/TextMetrics.h"

namespace eng {

/// Measures with the font files of a font directory; "Arial" is measured with Liberation Sans.
class FreeTypeMetrics : public TextMetrics {
public:
    /// The shared instance, on $TD_FONT_DIR or else the default font directory, until told otherwise.
    static FreeTypeMetrics& standard();

    /// Metrics on the font directory `fontDirectory` (default: the system's Liberation fonts).
    explicit FreeTypeMetrics(std::string fontDirectory = TD_DEFAULT_FONT_DIR);
    ~FreeTypeMetrics() override;
    FreeTypeMetrics(const FreeTypeMetrics&) = delete;
    FreeTypeMetrics& operator=(const FreeTypeMetrics&) = delete;

    /// Changes the font directory; faces already opened are dropped.
    void setFontDirectory(const std::string& directory);
    /// The font directory.
    const std::string& fontDirectory() const { return directory_; }
    /// The file a font name is measured with: a ".ttf"/".otf" name as a file, "Arial" as Liberation Sans, else NAME.ttf.
    std::string fontFile(const std::string& fontName) const;
    /// Whether the font (or the Liberation Sans fallback) can be opened; if not, sizes are estimates.
    bool hasFont(const std::string& fontName);

    /// Sum of the glyph advances of the line at the size (unhinted); an estimate without a font.
    float lineWidth(const std::string& fontName, float size, const std::string& line) override;
    /// The font's line height at the size; an estimate without a font.
    float lineHeight(const std::string& fontName, float size) override;

private:
    class Face;
    Face* face(const std::string& fontName);
    Face* openFile(const std::string& file);

    std::string directory_;
    void* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Face>> faces_;  // by file; null entries failed to open
};

}  // namespace eng
