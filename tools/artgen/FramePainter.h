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
    Canvas Paint(const FrameEntry& frame);

private:
    void Unit(Canvas& c, const FrameEntry& f);
    void Deploy(Canvas& c, const FrameEntry& f);
    void Enemy(Canvas& c, const FrameEntry& f);
    void Item(Canvas& c, const FrameEntry& f);
    void Button(Canvas& c, const FrameEntry& f);
    void Cross(Canvas& c, const FrameEntry& f);
    void Panel(Canvas& c, const FrameEntry& f);
    void Backdrop(Canvas& c, const FrameEntry& f);
    void Mark(Canvas& c, const FrameEntry& f);
    void Icon(Canvas& c, const FrameEntry& f);
    void Effect(Canvas& c, const FrameEntry& f);
    void Spell(Canvas& c, const FrameEntry& f);
    void Tile(Canvas& c, const FrameEntry& f);
    void Cloud(Canvas& c, const FrameEntry& f);
    void Facing(Canvas& c, const FrameEntry& f, Colour colour);
    void Label(Canvas& c, const std::string& text, float cy, int size, Colour colour);
    TextPainter& text_;
    const TileLegend& tiles_;
};
