/*
 * Measures text from font design units, scaled linearly to the requested size. Both measuring
 * calls go through face, which turns the name into a path with fontFile, opens it through the
 * cache in openFile and falls back to the sans file. Only when both fail do the fixed estimates
 * apply, so callers get a size in either case.
 */
#include "engine/FreeTypeMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/Utf8.h"

namespace eng {

namespace {

const char* const kSansFile = "LiberationSans-Regular.ttf";
// Estimates used when no font file can be opened.
const float kEstimatedAdvance = 0.55f;
const float kEstimatedLineHeight = 1.15f;

// Compares backwards from the last character, ignoring case; the length check keeps it from
// running past the start of s.
bool endsWith(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() && endsWith(a, other);
}

}  // namespace

class FreeTypeMetrics::Face {
public:
    explicit Face(FT_Face face) : face_(face) {}
    // Owns the FreeType face, so it must be destroyed while the library still exists.
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float scale(float size) const { return size / float(face_->units_per_EM); }
    float lineHeight(float size) const { return float(face_->height) * scale(size); }
    float lineWidth(float size, const std::string& line) const {
        long units = 0;
        for (char32_t c : decodeUtf8(line)) {
            FT_Fixed advance = 0;
            // Advances are summed as whole design units and scaled once at the end, free of pixel
            // rounding. With 2048 units per em, 1024 units at size 16 make 8.
            if (FT_Get_Advance(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_SCALE, &advance) == 0) units += advance;
        }
        return float(units) * scale(size);
    }

private:
    FT_Face face_;
};

FreeTypeMetrics& FreeTypeMetrics::standard() {
    static FreeTypeMetrics metrics(std::getenv("TD_FONT_DIR") ? std::getenv("TD_FONT_DIR") : TD_DEFAULT_FONT_DIR);
    return metrics;
}

FreeTypeMetrics::FreeTypeMetrics(std::string fontDirectory) : directory_(std::move(fontDirectory)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_ = library;
}

FreeTypeMetrics::~FreeTypeMetrics() {
    // Must come before the library is released, since the members would otherwise be destroyed
    // after this body.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FreeTypeMetrics::setFontDirectory(const std::string& directory) {
    // Pointers returned earlier by face or openFile dangle after this.
    faces_.clear();
    directory_ = directory;
}

std::string FreeTypeMetrics::fontFile(const std::string& fontName) const {
    std::string file;
    if (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf"))
        file = fontName;
    else if (fontName.empty() || equalsIgnoringCase(fontName, "Arial"))
        file = kSansFile;
    else
        file = fontName + ".ttf";
    // An absolute path bypasses the font directory.
    if (!file.empty() && file[0] == '/') return file;
    return directory_ + "/" + file;
}

bool FreeTypeMetrics::hasFont(const std::string& fontName) { return face(fontName) != nullptr; }

FreeTypeMetrics::Face* FreeTypeMetrics::openFile(const std::string& file) {
    auto found = faces_.find(file);
    if (found != faces_.end()) return found->second.get();
    FT_Face ftFace = nullptr;
    std::unique_ptr<Face> opened;
    if (library_ && FT_New_Face(static_cast<FT_Library>(library_), file.c_str(), 0, &ftFace) == 0) {
        // Scaling divides by the units per em, so a face reporting none is closed and cached as a
        // failure.
        if (ftFace->units_per_EM > 0)
            opened = std::make_unique<Face>(ftFace);
        else
            FT_Done_Face(ftFace);
    }
    return (faces_[file] = std::move(opened)).get();
}

FreeTypeMetrics::Face* FreeTypeMetrics::face(const std::string& fontName) {
    if (Face* named = openFile(fontFile(fontName))) return named;
    return openFile(fontFile(kSansFile));
}

float FreeTypeMetrics::lineWidth(const std::string& fontName, float size, const std::string& line) {
    if (Face* f = face(fontName)) return f->lineWidth(size, line);
    // Counts decoded characters, not bytes: 10 characters at size 20 give 110.
    return kEstimatedAdvance * size * float(decodeUtf8(line).size());
}

float FreeTypeMetrics::lineHeight(const std::string& fontName, float size) {
    if (Face* f = face(fontName)) return f->lineHeight(size);
    return kEstimatedLineHeight * size;
}

}  // namespace eng
