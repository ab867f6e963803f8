/*
 * Draws the pictures that are not single frames: whole screens, weather and spark particles, the
 * digit strip, the tileset and map thumbnails. Paint picks by look name, while Tileset and
 * Thumbnail are called directly. Tileset and Thumbnail both take their colours from the tile
 * legend, so a map's small picture matches its tiles.
 */
#include "ImagePainter.h"

#include <algorithm>

#include "Shapes.h"

namespace {
const Colour kWhite{250, 250, 245, 255};
const Colour kInk{24, 24, 32, 255};

// One row at a time, with the share of the bottom colour growing from 0 at the top row to just
// under 1 at the last.
void Gradient(Canvas& c, Colour top, Colour bottom) {
    for (int y = 0; y < c.Height(); ++y)
        c.FillRect(0, y, c.Width(), 1, top.Mixed(bottom, static_cast<float>(y) / c.Height()));
}
}  // namespace

// Returns false for an unknown look and leaves out as it was. For "digits" w and h are the size of
// one glyph cell, so the result is wider than w.
bool ImagePainter::Paint(const std::string& look, int w, int h, Canvas& out) {
    if (look == "splash") out = Splash(w, h);
    else if (look == "title") out = Title(w, h);
    else if (look == "digits") out = Digits(w, h);
    else if (look == "snowflake") {
        // A soft flake: a faint halo round a small core, so that falling snow does not hide the HUD.
        out = Canvas(w, h);
        out.FillEllipse(w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, kWhite.WithAlpha(40));
        out.FillEllipse(w / 2.0f, h / 2.0f, w / 3.0f, h / 3.0f, kWhite.WithAlpha(90));
        out.FillEllipse(w / 2.0f, h / 2.0f, w / 5.0f, h / 5.0f, kWhite.WithAlpha(230));
    } else if (look == "raindrop") {
        out = Canvas(w, h);
        out.FillEllipse(w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, Colour{170, 200, 255, 200});
    } else if (look == "spark") {
        out = Canvas(w, h);
        out.FillEllipse(w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, Colour{255, 240, 160, 120});
        out.FillEllipse(w / 2.0f, h / 2.0f, w / 4.0f, h / 4.0f, kWhite);
    } else {
        return false;
    }
    return true;
}

Canvas ImagePainter::Splash(int w, int h) {
    Canvas c(w, h);
    Gradient(c, Colour{30, 40, 70, 255}, Colour{10, 10, 20, 255});
    // Both radii come from the width, which keeps the disc round whatever the height.
    c.FillEllipse(w / 2.0f, h * 0.42f, w * 0.3f, w * 0.3f, Colour{240, 200, 40, 255});
    text_.DrawCentred(c, "td studio", w / 2.0f, h * 0.7f, 28, w - 20, kWhite);
    return c;
}

Canvas ImagePainter::Title(int w, int h) {
    Canvas c(w, h);
    Gradient(c, Colour{70, 130, 200, 255}, Colour{60, 150, 60, 255});
    // The hills are 120 wide and 90 apart, so neighbours overlap by 30. Their x positions do not
    // scale with w: the row ends at 570.
    for (int i = 0; i < 6; ++i)
        c.FillPolygon({{i * 90.0f, h * 0.55f}, {i * 90.0f + 60, h * 0.3f}, {i * 90.0f + 120, h * 0.55f}},
                      Colour{50, 90, 60, 255});
    text_.DrawCentred(c, "TOWER DEFENCE", w / 2.0f, 40, 34, w - 40, kWhite);
    return c;
}

// Glyphs stand in character order in cells of equal width, so a character's cell starts at
// (character - kFirstGlyph) * gw.
Canvas ImagePainter::Digits(int gw, int gh) {
    const int count = kLastGlyph - kFirstGlyph + 1;
    Canvas c(gw * count, gh);
    for (int i = 0; i < count; ++i) {
        std::string glyph(1, static_cast<char>(kFirstGlyph + i));
        Canvas cell(gw, gh);
        if (glyph == "i") {
            // The money mark that follows a price ("25i"): a coin.
            const float r = std::min(gw, gh) / 2.0f - 0.5f;
            cell.FillEllipse(gw / 2.0f, gh / 2.0f, r, r, kInk);
            cell.FillEllipse(gw / 2.0f, gh / 2.0f, r - 1.2f, r - 1.2f, Colour{240, 200, 40, 255});
        } else {
            // The dark copy, one pixel right and down, must come first to serve as the white
            // glyph's shadow.
            text_.DrawCentred(cell, glyph, gw / 2.0f + 1, gh / 2.0f + 1, gh - 2, gw + 4, kInk);
            text_.DrawCentred(cell, glyph, gw / 2.0f, gh / 2.0f, gh - 2, gw + 4, kWhite);
        }
        c.Paste(cell, i * gw, 0);
    }
    return c;
}

Canvas ImagePainter::Tileset() {
    const int size = 40;
    Canvas c(size * static_cast<int>(tiles_.Tiles().size()), size);
    for (const auto& tile : tiles_.Tiles()) {
        Canvas one(size, size);
        Shapes::MapTile(one, tile.name, Colour::FromHex(tile.colour), 0);
        // The place follows the id, not the list order: id 3 starts at x = 80. Ids must therefore
        // run from 1 to the number of tiles.
        c.Paste(one, (tile.id - 1) * size, 0);
    }
    return c;
}

// The topmost layer with a tile decides: building, then land, then background. Id 0 means no tile,
// and a cell with none gets the ink colour.
Colour ImagePainter::CellColour(char cell) const {
    for (const char* layer : {"building", "land", "background"}) {
        int id = tiles_.TileAt(cell, layer);
        for (const auto& tile : tiles_.Tiles())
            if (id != 0 && tile.id == id) return Colour::FromHex(tile.colour);
    }
    return kInk;
}

Canvas ImagePainter::Thumbnail(const MapSource& map, const std::string& title, int w, int h, int cardWidth) {
    Canvas c(w, h);
    cardWidth = std::min(cardWidth, w);
    c.FillRect((w - cardWidth) / 2, 0, cardWidth, h, kInk);
    // The largest whole cell size that fits both ways. A 160-wide card, 150 high, with a 20 by 12
    // map gives min(7, 10) = 7. The floor of 1 keeps a huge map visible, though it may then
    // outgrow the card. Map width and height must not be 0.
    const int cell = std::max(1, std::min((cardWidth - 8) / map.width, (h - 30) / map.height));
    // The title takes the top 26 rows and the map is centred in the rest.
    const int band = 26, left = (w - cell * map.width) / 2, top = band + (h - band - cell * map.height) / 2;
    for (int r = 0; r < map.height; ++r)
        for (int col = 0; col < map.width; ++col)
            c.FillRect(left + col * cell, top + r * cell, cell, cell, CellColour(map.rows[r][col]));
    text_.DrawCentred(c, title, w / 2.0f, band / 2.0f, 16, cardWidth - 8, kWhite);
    return c;
}
