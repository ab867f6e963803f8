#pragma once
#include <utility>
#include <vector>

#include "Colour.h"

// An RGBA picture with the few drawing primitives the placeholder art needs. Coordinates are
// pixels with y growing downward, as in the image file.
class Canvas {
public:
    Canvas(int width, int height, Colour fill = Colour{0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    // Draws a pixel over what is there (alpha blending).
    void Blend(int x, int y, Colour c);
    void FillRect(int x, int y, int w, int h, Colour c);
    void FillRoundRect(int x, int y, int w, int h, int radius, Colour c);
    void FillEllipse(float cx, float cy, float rx, float ry, Colour c);
    void FillPolygon(const std::vector<std::pair<float, float>>& points, Colour c);
    void Line(float x0, float y0, float x1, float y1, float thickness, Colour c);
    // Copies another canvas in, unblended, with its top-left corner at (x, y).
    void Paste(const Canvas& source, int x, int y);

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};
