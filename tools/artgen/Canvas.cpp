/*
 * Draws filled shapes into a pixel buffer of four bytes per pixel, stored row by row as red,
 * green, blue and alpha. The shapes decide which pixel centres they cover and pass those to Blend,
 * which clips to the canvas and mixes by alpha. Line goes through FillPolygon, and Paste alone
 * bypasses Blend and copies raw pixels.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r, pixels_[i + 1] = fill.g, pixels_[i + 2] = fill.b, pixels_[i + 3] = fill.a;
    }
}

// Lays c over the stored pixel, with colours not premultiplied. Red 200 at alpha 51 over an opaque
// 100 gives 200 * 0.2 + 100 * 0.8 = 120. Leaving early on alpha 0 also keeps oa above zero for the
// division.
void Canvas::Blend(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a == 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float sa = c.a / 255.0f, da = p[3] / 255.0f, oa = sa + da * (1 - sa);
    auto mix = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(c.r, p[0]), p[1] = mix(c.g, p[1]), p[2] = mix(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void Canvas::FillRect(int x, int y, int w, int h, Colour c) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) Blend(i, j, c);
}

void Canvas::FillRoundRect(int x, int y, int w, int h, int radius, Colour c) {
    // Limited to half of each side so that opposite corners cannot overlap: a 10 by 4 box with
    // radius 5 gets 2.
    radius = std::min({radius, w / 2, h / 2});
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            // Zero between the corner centres, otherwise the distance beyond the nearer one, so
            // only the corners are rounded off.
            float dx = std::max({0.0f, x + radius - (i + 0.5f), (i + 0.5f) - (x + w - radius)});
            float dy = std::max({0.0f, y + radius - (j + 0.5f), (j + 0.5f) - (y + h - radius)});
            if (dx * dx + dy * dy <= static_cast<float>(radius * radius)) Blend(i, j, c);
        }
    }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry); ++j) {
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx); ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Blend(i, j, c);
        }
    }
}

void Canvas::FillPolygon(const std::vector<std::pair<float, float>>& points, Colour c) {
    for (int j = 0; j < height_; ++j) {
        float y = j + 0.5f;
        std::vector<float> crossings;
        for (size_t k = 0; k < points.size(); ++k) {
            auto [x0, y0] = points[k];
            auto [x1, y1] = points[(k + 1) % points.size()];
            // The half-open test counts a vertex on the scan line once and skips level edges, so
            // y1 - y0 is not zero here.
            if ((y0 <= y) != (y1 <= y)) crossings.push_back(x0 + (y - y0) / (y1 - y0) * (x1 - x0));
        }
        std::sort(crossings.begin(), crossings.end());
        // Fills between pairs of crossings where the pixel centre lies inside. Crossings at 2.3
        // and 5.5 fill pixels 2 to 4.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
            for (int i = static_cast<int>(std::ceil(crossings[k] - 0.5f)); i + 0.5f < crossings[k + 1]; ++i) Blend(i, j, c);
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Colour c) {
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    float nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void Canvas::Paste(const Canvas& source, int x, int y) {
    for (int j = 0; j < source.height_; ++j) {
        if (y + j < 0 || y + j >= height_) continue;
        for (int i = 0; i < source.width_; ++i) {
            if (x + i < 0 || x + i >= width_) continue;
            const uint8_t* s = &source.pixels_[(static_cast<size_t>(j) * source.width_ + i) * 4];
            // Overwrites all four bytes, so transparent source pixels replace what was there.
            std::copy(s, s + 4, &pixels_[(static_cast<size_t>(y + j) * width_ + x + i) * 4]);
        }
    }
}
