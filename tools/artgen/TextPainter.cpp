/*
 * Loads one FreeType face and blends its glyphs onto a canvas. Loading a character fills the
 * face's single glyph slot, which DrawBitmap then reads, so each glyph must be drawn before the
 * next is loaded. The pixel size is state of the face as well, so each method that loads
 * characters sets it first.
 */
#include "TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

TextPainter::TextPainter(const std::string& fontPath) {
    if (FT_Init_FreeType(&library_) != 0) return;
    // A null face makes Ok() false and tells the destructor that there is no face to release.
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) face_ = nullptr;
}

TextPainter::~TextPainter() {
    // The face goes first, because closing the library also destroys the faces that belong to it.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

int TextPainter::TextWidth(const std::string& text, int pixelSize) {
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
    long width = 0;
    for (unsigned char c : text)
        if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) == 0) width += face_->glyph->advance.x >> 6;
    return static_cast<int>(width);
}

void TextPainter::DrawBitmap(Canvas& canvas, int left, int top, Colour colour) {
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            // Rows are pitch bytes apart, which may be more than the bitmap's width.
            uint8_t coverage = bitmap.buffer[row * bitmap.pitch + col];
            canvas.Blend(left + static_cast<int>(col), top + static_cast<int>(row),
                         colour.WithAlpha(static_cast<uint8_t>(coverage * colour.a / 255)));
        }
    }
}

void TextPainter::DrawGlyph(Canvas& canvas, char c, int x, int baseline, int pixelSize, Colour colour) {
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
    if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) return;
    FT_GlyphSlot g = face_->glyph;
    DrawBitmap(canvas, x + g->bitmap_left, baseline - g->bitmap_top, colour);
}

// Shrinks one pixel at a time and stops at 6, so a long text may still be wider than maxWidth.
void TextPainter::DrawCentred(Canvas& canvas, const std::string& text, float cx, float cy, int pixelSize,
                              int maxWidth, Colour colour) {
    if (!face_ || text.empty()) return;
    while (pixelSize > 6 && TextWidth(text, pixelSize) > maxWidth) --pixelSize;
    int width = TextWidth(text, pixelSize);
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
    int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
    int descent = static_cast<int>(-face_->size->metrics.descender >> 6);
    int x = static_cast<int>(cx - width / 2.0f);
    // Centres the font's height, not that of the glyphs in the text: ascent 20, descent 5 and cy
    // 50 give baseline 57.
    int baseline = static_cast<int>(cy + (ascent - descent) / 2.0f);
    for (unsigned char c : text) {
        if (FT_Load_Char(face_, c, FT_LOAD_RENDER) != 0) continue;
        DrawBitmap(canvas, x + face_->glyph->bitmap_left, baseline - face_->glyph->bitmap_top, colour);
        x += static_cast<int>(face_->glyph->advance.x >> 6);
    }
}
