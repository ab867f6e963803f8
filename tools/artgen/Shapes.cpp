/*
 * Draws soldier bodies, wings, jewels, screen marks, dialog details and map tiles with simple
 * fills, lines and text on a canvas that the caller has already sized. Several entry points choose
 * a look by its name and paint one shape over another, so the order of calls is the layering: rim
 * before body, trunk before crown. Nothing is kept between calls, and animation comes from the
 * step argument alone. Canvas y runs down from the top, while dialog and equipment positions are
 * given with y up and flipped through the canvas height.
 */
#include "Shapes.h"

#include <cmath>
#include <vector>

namespace {
const Colour kInk{24, 24, 32, 255};
const Colour kWhite{250, 250, 245, 255};
const Colour kGold{240, 200, 40, 255};

void Star(Canvas& c, float cx, float cy, float r, Colour colour) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners a tenth of a turn apart alternate between radius r and 0.45 r. The start at
        // minus a quarter turn puts corner 0 at (cx, cy - r), so one tip points straight up.
        float a = -1.5708f + i * 0.6283f, rr = i % 2 ? r * 0.45f : r;
        points.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    c.FillPolygon(points, colour);
}

void Hollow(Canvas& c, int thickness, Colour colour) {
    int w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, thickness, colour);
    c.FillRect(0, h - thickness, w, thickness, colour);
    c.FillRect(0, 0, thickness, h, colour);
    c.FillRect(w - thickness, 0, thickness, h, colour);
}

// top is the middle of the first line, not its upper edge. Lines follow size + 6 apart: six lines
// from 60 at size 16 have their middles at 60, 82 and so on to 170.
void Lines(Canvas& c, TextPainter& text, const std::vector<std::string>& lines, float top, int size) {
    for (size_t i = 0; i < lines.size(); ++i)
        text.DrawCentred(c, lines[i], c.Width() / 2.0f, top + i * (size + 6.0f), size, c.Width() - 20, kWhite);
}

// A box whose lower-left corner is at (x, y) in the panel's coordinates (y up).
void CheckBox(Canvas& c, TextPainter& text, const std::string& label, int x, int y) {
    // Flips y up to y down: the box's lower edge lands at Height() - y, and its top 28 above that.
    int top = c.Height() - y - 28;
    c.FillRect(x, top, 28, 28, kWhite);
    c.FillRect(x + 2, top + 2, 24, 24, kInk);
    // Centred 80 left of the box and at most 140 wide, the label ends 10 short of the box; for x
    // 230 it stays within 80 to 220.
    text.DrawCentred(c, label, x - 80.0f, top + 14.0f, 16, 140, kWhite);
}
// The upgrade dialog's table under the labels the game writes, in the panel's coordinates (y up
// from its lower edge): the level's name at y 230; five rows 15 apart from y 190 down, their
// captions from x 17 and their values from x 89 (a pair at 89 and 121, a single value at 105) in a
// column of their own; the special effects from x 155.
void UpgradeTable(Canvas& c) {
    const int h = c.Height();
    auto band = [&](int left, int right, int bottom, int top, Colour colour) {
        c.FillRect(left, h - top, right - left, top - bottom, colour);
    };
    const Colour shade{0, 0, 0, 50}, deep{0, 0, 0, 95};
    band(12, 288, 221, 239, shade);
    for (int row = 0; row < 5; ++row) {
        // Each band reaches from y - 7 to y + 8, exactly the 15 of the row pitch, so rows meet
        // without gap or overlap: row 0 covers 183 to 198, row 1 168 to 183, row 4 123 to 138. The
        // effects band below spans the same 123 to 198.
        const int y = 190 - 15 * row;
        band(12, 86, y - 7, y + 8, row % 2 ? shade : deep);
        band(88, 153, y - 7, y + 8, row % 2 ? deep : shade);
    }
    band(155, 288, 123, 198, shade);
}
}  // namespace

namespace Shapes {

void KindBody(Canvas& c, const std::string& kind, float w, float h, Colour rim, Colour body) {
    // The rim is painted first and the smaller body over it, leaving a border of a few pixels.
    // These insets do not scale with the size: a tank 12 high or less has no height left for its
    // body. A kind not named here becomes the diamond.
    if (kind == "gun") {
        c.FillEllipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, rim);
        c.FillEllipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, body);
    } else if (kind == "tank") {
        c.FillRoundRect(1, 4, static_cast<int>(w) - 2, static_cast<int>(h) - 8, 6, rim);
        c.FillRoundRect(3, 6, static_cast<int>(w) - 6, static_cast<int>(h) - 12, 5, body);
    } else if (kind == "tower") {
        c.FillPolygon({{w / 2, 1}, {w - 2, h * 0.35f}, {w - 4, h - 1}, {4, h - 1}, {2, h * 0.35f}}, rim);
        c.FillPolygon({{w / 2, 4}, {w - 5, h * 0.37f}, {w - 6, h - 3}, {6, h - 3}, {5, h * 0.37f}}, body);
    } else {
        c.FillPolygon({{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}}, rim);
        c.FillPolygon({{w / 2, 3}, {w - 3, h / 2}, {w / 2, h - 3}, {3, h / 2}}, body);
    }
}

void Wings(Canvas& c, float w, float h, int step, Colour colour) {
    // Since y runs down, a positive lift lowers the wing tips. At h 40 they stand at y 6 on even
    // steps and 14 on odd ones, while the root and the lower corner stay put.
    float lift = step % 2 ? h * 0.1f : -h * 0.1f;
    c.FillPolygon({{w / 2, h / 2}, {0, h * 0.25f + lift}, {w * 0.15f, h * 0.7f}}, colour);
    c.FillPolygon({{w / 2, h / 2}, {w, h * 0.25f + lift}, {w * 0.85f, h * 0.7f}}, colour);
}

void Jewel(Canvas& c, float w, float h) {
    c.FillPolygon({{w * 0.5f, 0}, {w, h * 0.4f}, {w * 0.5f, h}, {0, h * 0.4f}}, Colour{20, 90, 140, 255});
    c.FillPolygon({{w * 0.5f, 2}, {w - 3, h * 0.4f}, {w * 0.5f, h - 3}, {3, h * 0.4f}}, Colour{60, 220, 240, 255});
    c.FillPolygon({{w * 0.5f, 3}, {w * 0.75f, h * 0.4f}, {w * 0.5f, h * 0.55f}}, kWhite.WithAlpha(160));
}

void Mark(Canvas& c, TextPainter& text, const std::string& name, int step) {
    float w = c.Width(), h = c.Height();
    if (name == "hp") {
        c.FillRect(0, 0, c.Width(), c.Height(), kInk);
        c.FillRect(1, 1, c.Width() - 2, c.Height() - 2, Colour{40, 220, 60, 255});
    } else if (name == "entrymark") {
        c.FillPolygon({{w, h / 2}, {w * 0.4f, 0}, {w * 0.4f, h * 0.3f}, {0, h * 0.3f}, {0, h * 0.7f},
                       {w * 0.4f, h * 0.7f}, {w * 0.4f, h}}, Colour{255, 60, 40, 230});
    } else if (name == "star_s") {
        // Paints step + 1 stars 5 apart, with the row centred on the canvas. Step 2 gives offsets
        // -5, 0 and 5, each star 2 smaller in radius than at step 0.
        for (int i = 0; i <= step; ++i) Star(c, w / 2 + (i - step / 2.0f) * 5, h / 2, h / 2 - step, kGold);
    } else if (name == "star2") {
        Star(c, w / 2, h / 2, h / 2, kGold);
    } else if (name == "angry") {
        c.FillEllipse(w / 2, h / 2, w / 2, h / 2, Colour{230, 30, 30, 255});
        text.DrawCentred(c, "!", w / 2, h / 2, static_cast<int>(h) - 4 + step, static_cast<int>(w), kWhite);
    } else if (name == "chain") {
        // Links are 10 high but 9 apart, so neighbours overlap by one pixel. The condition admits
        // whole links only: a height of 28 takes three, at 0, 9 and 18.
        for (int y = 0; y + 10 <= c.Height(); y += 9) {
            c.FillEllipse(w / 2, y + 5.0f, w / 2 - 4, 5, Colour{150, 150, 160, 255});
            c.FillEllipse(w / 2, y + 5.0f, w / 2 - 8, 2.5f, Colour{0, 0, 0, 0});
        }
    } else if (name == "lock" || name == "lock_large") {
        c.FillRoundRect(static_cast<int>(w * 0.2f), static_cast<int>(h * 0.45f), static_cast<int>(w * 0.6f),
                        static_cast<int>(h * 0.45f), 4, Colour{200, 160, 40, 255});
        c.FillEllipse(w / 2, h * 0.42f, w * 0.22f, h * 0.25f, Colour{120, 120, 130, 255});
        c.FillEllipse(w / 2, h * 0.42f, w * 0.13f, h * 0.16f, Colour{0, 0, 0, 0});
        // Painted after the shackle's ellipses, which reach down to 0.67 h, so that the lock's
        // body covers them from 0.45 h and only the arch above it shows.
        c.FillRect(static_cast<int>(w * 0.2f), static_cast<int>(h * 0.45f), static_cast<int>(w * 0.6f),
                   static_cast<int>(h * 0.45f), Colour{200, 160, 40, 255});
    } else if (name == "option_choose") {
        c.Line(w * 0.15f, h * 0.5f, w * 0.4f, h * 0.8f, 4, Colour{60, 230, 60, 255});
        c.Line(w * 0.4f, h * 0.8f, w * 0.9f, h * 0.15f, 4, Colour{60, 230, 60, 255});
    } else {  // the selection frames: iconframe, upgradechoose, levelframe, skillframe
        // Any name without a branch above also ends here, so a misspelt mark shows up as a
        // coloured frame instead of failing.
        Hollow(c, 3, Colour::FromName(name, 0.8f, 1.0f));
    }
}

void PanelDetails(Canvas& c, TextPainter& text, const std::string& panel) {
    if (panel == "help") {
        Lines(c, text, {"Enemies walk the road to its end.", "Drag soldiers from the bottom bar",
                        "onto the map to stop them.", "Tap a soldier to upgrade or sell it.",
                        "Spells need energy.", "Tap to start."}, 60, 16);
    } else if (panel == "optiondialog") {
        CheckBox(c, text, "Music", 230, 138);
        CheckBox(c, text, "Sound", 230, 88);
    } else if (panel == "playnewgame") {
        Lines(c, text, {"Start a new game?"}, 90, 18);
    } else if (panel == "upgradedlg") {
        UpgradeTable(c);
    } else if (panel == "reviewdialog") {
        Lines(c, text, {"Enjoying the game?", "Rate it and get 5 jewels."}, 80, 16);
    }
}

void BackdropDetails(Canvas& c, const std::string& backdrop) {
    if (backdrop != "platform_equipment") return;
    // The five slots of the equipment screen, centred on their points (y up), 50 wide.
    static const int kSlots[5][2] = {{167, 220}, {120, 143}, {214, 143}, {140, 65}, {195, 65}};
    for (const auto& slot : kSlots) {
        // The subtraction of 25 centres the 50-wide square on its point: on a canvas 320 high, the
        // slot at y 220 has its top at 75 and its middle at 100. The two lowest slots are 55
        // apart, which leaves 5 between their squares.
        const int left = slot[0] - 25, top = c.Height() - slot[1] - 25;
        c.FillRoundRect(left, top, 50, 50, 6, Colour{235, 220, 170, 255});
        c.FillRoundRect(left + 3, top + 3, 44, 44, 5, Colour{60, 50, 40, 220});
    }
}

void MapTile(Canvas& c, const std::string& name, Colour colour, int step) {
    float w = c.Width(), h = c.Height();
    // Every tile but the road starts as grass, and its legend colour is used only by the branches
    // below. A name without a branch stays plain grass.
    c.FillRect(0, 0, c.Width(), c.Height(), name == "road" ? colour : Colour::FromHex("5a9e3c"));
    if (name == "meadow" || name == "flower") c.FillRect(2, 2, c.Width() - 4, c.Height() - 4, Colour::FromHex("78b94c"));
    if (name == "rock") {
        c.FillEllipse(w / 2, h * 0.55f, w * 0.42f, h * 0.35f, kInk);
        c.FillEllipse(w / 2, h * 0.55f, w * 0.38f, h * 0.31f, colour);
    } else if (name == "tree") {
        // The trunk goes first because the crown, reaching down to 0.75 h, has to cover its upper
        // end.
        c.FillRect(static_cast<int>(w * 0.45f), static_cast<int>(h * 0.6f), static_cast<int>(w * 0.1f) + 1,
                   static_cast<int>(h * 0.35f), Colour{110, 70, 30, 255});
        c.FillEllipse(w / 2, h * 0.4f, w * 0.38f, h * 0.35f, colour);
    } else if (name == "flag") {
        c.FillRect(static_cast<int>(w * 0.3f), 4, 3, c.Height() - 8, kInk);
        float wave = step % 2 ? 4.0f : 0.0f;
        c.FillPolygon({{w * 0.3f + 3, 5}, {w * 0.85f, 9 + wave}, {w * 0.3f + 3, 18}}, colour);
    } else if (name == "flower") {
        // The integer division i / 2 picks the row and i % 2 the column: at step 0 the centres are
        // (8, 10), (30, 10), (8, 30) and (30, 30). These are fixed pixels that suit a 40-pixel
        // tile. Each step shifts them 2 to the right.
        for (int i = 0; i < 4; ++i)
            c.FillEllipse(8 + (i % 2) * 22 + step * 2.0f, 10 + (i / 2) * 20.0f, 4, 4, colour.Scaled(step ? 1.2f : 1.0f));
    }
}

}  // namespace Shapes
