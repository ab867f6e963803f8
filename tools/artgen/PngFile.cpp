/*
 * Saves a canvas through libpng, handing it pointers to the rows of the canvas's own pixels.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

bool WritePng(const std::string& path, const Canvas& canvas) {
    // Closes the file on every return path; the deleter is not run for a null pointer.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Stays null if either creation failed, so one test covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // With no error handlers set, libpng reports a failure by jumping back here, so this must
    // precede the writing calls.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, canvas.Width(), canvas.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    std::vector<png_bytep> rows(canvas.Height());
    auto* base = const_cast<png_bytep>(canvas.Pixels().data());
    // Four bytes per pixel: at width 100, row 2 starts at byte 800. The cast makes the product
    // size_t.
    for (int y = 0; y < canvas.Height(); ++y) rows[y] = base + static_cast<size_t>(y) * canvas.Width() * 4;
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
