#pragma once
#include <string>

#include "Canvas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// Draws text onto a canvas with a TrueType font.
class TextPainter {
public:
    explicit TextPainter(const std::string& fontPath);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool Ok() const { return face_ != nullptr; }
    // Draws the text centred on (cx, cy), at a pixel size shrunk until the text fits maxWidth.
    void DrawCentred(Canvas& canvas, const std::string& text, float cx, float cy, int pixelSize, int maxWidth,
                     Colour colour);
    // Draws one character with its advance box's left edge at x and its baseline at baseline.
    void DrawGlyph(Canvas& canvas, char c, int x, int baseline, int pixelSize, Colour colour);
    int TextWidth(const std::string& text, int pixelSize);

private:
    void DrawBitmap(Canvas& canvas, int left, int top, Colour colour);
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};
