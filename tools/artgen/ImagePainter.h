#pragma once
#include <string>

#include "Canvas.h"
#include "MapSource.h"
#include "TextPainter.h"
#include "TileLegend.h"

// Draws the single images: splash, title, particle textures, digit atlases, map pictures
// and the battle maps' tileset.
class ImagePainter {
public:
    static constexpr char kFirstGlyph = '.';
    static constexpr char kLastGlyph = 'z';

    ImagePainter(TextPainter& text, const TileLegend& tiles) : text_(text), tiles_(tiles) {}
    // An image of images.txt by its look; false for an unknown look.
    bool Paint(const std::string& look, int width, int height, Canvas& out);
    Canvas Tileset();
    // The carousel picture of a map: its cells in their tile colours, with the map's title, on a
    // card of cardWidth in the middle of the picture (transparent either side).
    Canvas Thumbnail(const MapSource& map, const std::string& title, int width, int height, int cardWidth);

private:
    Canvas Splash(int w, int h);
    Canvas Title(int w, int h);
    Canvas Digits(int glyphWidth, int glyphHeight);
    Colour CellColour(char cell) const;
    TextPainter& text_;
    const TileLegend& tiles_;
};
