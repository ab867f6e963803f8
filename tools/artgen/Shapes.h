#pragma once
#include <string>

#include "Canvas.h"
#include "TextPainter.h"

// The shapes that the frame and image painters share.
namespace Shapes {
// A soldier's body: circle (gun), block (tank), tower (tower) or diamond (ml).
void KindBody(Canvas& c, const std::string& kind, float w, float h, Colour rim, Colour body);
void Wings(Canvas& c, float w, float h, int step, Colour colour);
void Jewel(Canvas& c, float w, float h);
// The small marks and frames of the screens, each drawn by its own name.
void Mark(Canvas& c, TextPainter& text, const std::string& name, int step);
// The texts and boxes printed on a dialog panel.
void PanelDetails(Canvas& c, TextPainter& text, const std::string& panel);
// The fixed parts of a screen's background (the equipment slots' squares).
void BackdropDetails(Canvas& c, const std::string& backdrop);
// A map tile by its name, with the colour of the tile legend; animated tiles by step.
void MapTile(Canvas& c, const std::string& name, Colour colour, int step);
}  // namespace Shapes
