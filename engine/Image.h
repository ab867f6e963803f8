// An RGBA picture in memory, read from and written to PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

/// Pixels row by row from the top, four bytes (r, g, b, a) each, not premultiplied.
class Image {
public:
    /// An empty picture of no size.
    Image() = default;
    /// A picture of that size filled with one colour (transparent black by default).
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    /// The pixel at a column and row (row 0 at the top); transparent black outside.
    Color4 at(int x, int y) const;
    /// Sets one pixel; ignored outside.
    void set(int x, int y, Color4 c);
    /// Lays a colour over one pixel by its alpha (source over); ignored outside.
    void blend(int x, int y, Color4 c);
    /// The bytes, width × height × 4.
    const std::vector<uint8_t>& bytes() const { return rgba_; }

    /// Reads a PNG file; false with the reason when it cannot be read or decoded.
    bool readPng(const std::string& path, std::string& why);
    /// Writes the picture as a PNG file; false with the reason on failure.
    bool writePng(const std::string& path, std::string& why) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace eng
