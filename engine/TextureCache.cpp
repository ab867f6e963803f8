/*
 * Maps asset names to textures whose size is read from the PNG header alone; no pixels are
 * decoded. addImage resolves a name to a path, reads the size and stores the texture, while
 * reloadAll repeats that read for the stored names. The map owns one reference to each texture,
 * which removeUnused relies on.
 */
#include "engine/TextureCache.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/FileUtils.h"

namespace eng {

TextureCache& TextureCache::shared() {
    // Allocated and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

namespace {
// Quiet libpng handlers: a broken image is a failed load, not console output. The error's text is
// kept, through the read's error pointer, as the reason.
void pngError(png_structp png, png_const_charp message) {
    if (auto* why = static_cast<std::string*>(png_get_error_ptr(png))) *why = message ? message : "";
    // libpng requires that an error handler does not return; this jumps to the setjmp in
    // readHeader.
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// Keeps no local objects with destructors, since the error jump would skip them; readPngSize frees
// the libpng structs on either outcome.
bool readHeader(png_structp png, png_infop info, FILE* file, Size& size) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // The eight signature bytes were already consumed from the file, so libpng must not expect
    // them.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    size = Size(float(png_get_image_width(png, info)), float(png_get_image_height(png, info)));
    return true;
}

bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}
}  // namespace

bool TextureCache::readPngSize(const std::string& path, Size& size, std::string* why) {
    FileUtils::File file = FileUtils::openRegular(path, why);
    if (!file) return false;
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature) return fail(why, "truncated");
    if (png_sig_cmp(signature, 0, 8)) return fail(why, "not a PNG image");
    std::string message;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, pngError, pngWarning);
    if (!png) return fail(why, "out of memory");
    png_infop info = png_create_info_struct(png);
    const bool ok = info && readHeader(png, info, file.get(), size);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok && why) *why = message.empty() ? "not decodable" : "not decodable: " + message;
    return ok;
}

Texture* TextureCache::addImage(const std::string& fileName) {
    if (Texture* known = find(fileName)) return known;
    Size size;
    const std::string path = FileUtils::shared().fullPath(fileName);
    std::string why;
    if (!readPngSize(path, size, &why)) {
        // A failure is not cached, so the next call for this name tries the file again.
        FileUtils::shared().noteUnread(fileName, path, why);
        return nullptr;
    }
    // Adopting takes over the creation reference, so once this local goes the map's reference is
    // the only one.
    Ref<Texture> texture = Ref<Texture>::adopt(new Texture(fileName, size));
    textures_[fileName] = texture;
    return texture.get();
}

Texture* TextureCache::find(const std::string& fileName) const {
    auto at = textures_.find(fileName);
    return at == textures_.end() ? nullptr : at->second.get();
}

void TextureCache::remove(const std::string& fileName) { textures_.erase(fileName); }

void TextureCache::removeUnused() {
    // A count of one is the map's own reference.
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->refCount() == 1 ? textures_.erase(it) : std::next(it);
}

std::size_t TextureCache::reloadAll() {
    std::size_t n = 0;
    for (auto& [name, texture] : textures_) {
        Size size;
        // The size changes inside the existing texture, so its holders see it; an unreadable file
        // keeps the old size and is not counted.
        if (readPngSize(FileUtils::shared().fullPath(name), size)) texture->setPixelSize(size), ++n;
    }
    return n;
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace eng
