// An image known by file name and pixel size (the headless engine keeps no pixels).
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace eng {

/// A loaded image: its file name and size in pixels.
class Texture : public Object {
public:
    /// A texture of a file name and pixel size.
    Texture(std::string fileName, Size pixelSize) : fileName_(std::move(fileName)), size_(pixelSize) {}
    /// The name it was added under.
    const std::string& fileName() const { return fileName_; }
    /// Width and height in pixels, from the image header.
    Size pixelSize() const { return size_; }
    void setPixelSize(Size size) { size_ = size; }

private:
    std::string fileName_;
    Size size_;
};

}  // namespace eng
