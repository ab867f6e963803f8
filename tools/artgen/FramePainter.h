#pragma once
#include "Canvas.h"
#include "FrameCatalogue.h"
#include "TextPainter.h"
#include "TileLegend.h"

// Draws the placeholder picture of one frame: each look has its own shape, palette and
// outline; the name picks the hue, so that every frame group is told apart at a glance.
class FramePainter {
public:
    FramePainter(TextPainter& text, const TileLegend& tiles) : text_(text), tiles_(tiles) {}
    Canvas Paint(const FrameSpec& frame);

private:
    void Unit(Canvas& c, const FrameSpec& f);
    void Enemy(Canvas& c, const FrameSpec& f);
    void Item(Canvas& c, const FrameSpec& f);
    void Button(Canvas& c, const FrameSpec& f);
    void Panel(Canvas& c, const FrameSpec& f);
    void Backdrop(Canvas& c, const FrameSpec& f);
    void Mark(Canvas& c, const FrameSpec& f);
    void Icon(Canvas& c, const FrameSpec& f);
    void Effect(Canvas& c, const FrameSpec& f);
    void Spell(Canvas& c, const FrameSpec& f);
    void Tile(Canvas& c, const FrameSpec& f);
    void Cloud(Canvas& c, const FrameSpec& f);
    void Facing(Canvas& c, const FrameSpec& f, Colour colour);
    void Label(Canvas& c, const std::string& text, float cy, int size, Colour colour);
    TextPainter& text_;
    const TileLegend& tiles_;
};
