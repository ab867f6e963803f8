/*
 * Keeps a picture as one tightly packed RGBA byte vector and moves it to and from PNG files
 * through libpng's simplified API. Pixel (x, y) starts at byte (y × width + x) × 4, so the
 * vector's length must stay in step with the two sides; the constructor and readPng set all three
 * together.
 */
#include "engine/Image.h"

#include <png.h>

#include <cstring>

namespace eng {

namespace {
// Larger pictures than this are refused (no sheet or screen comes near it).
constexpr png_uint_32 kMaxSide = 8192;
}  // namespace

// A negative side becomes 0, which gives an empty picture with no bytes.
Image::Image(int width, int height, Color4 fill) : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = fill.r;
        rgba_[i + 1] = fill.g;
        rgba_[i + 2] = fill.b;
        rgba_[i + 3] = fill.a;
    }
}

Color4 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::blend(int x, int y, Color4 c) {
    if (c.a == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // The early return for zero alpha keeps oa above 0, so the division below is defined. Alpha
    // 128 of value 200 over an opaque 100: da = 127, oa = 255, result (25600 + 12700 + 127) / 255
    // = 150.
    const unsigned sa = c.a, da = p[3] * (255u - sa) / 255u, oa = sa + da;
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((src[k] * sa + p[k] * da + oa / 2) / oa);
    p[3] = static_cast<uint8_t>(oa);
}

bool Image::readPng(const std::string& path, std::string& why) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        why = std::string("not decodable: ") + image.message;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        why = "larger than " + std::to_string(kMaxSide) + " pixels a side";
        return false;
    }
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format; libpng then
    // converts whatever the file holds to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        why = std::string("not decodable: ") + image.message;
        png_image_free(&image);
        return false;
    }
    // The members change only after a full decode, so a failed read leaves the old picture intact.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    rgba_ = std::move(pixels);
    return true;
}

bool Image::writePng(const std::string& path, std::string& why) const {
    if (empty()) {
        why = "no picture to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba_.data(), 0, nullptr)) {
        why = "cannot write " + path + ": " + image.message;
        return false;
    }
    return true;
}

}  // namespace eng
