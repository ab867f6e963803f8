// Textures by file name, loaded once.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace eng {

/// Loads PNG images (their header) by asset name and keeps them.
class TextureCache {
public:
    /// The engine's cache; it lives for the whole process.
    static TextureCache& shared();

    /// The texture of an image file, loaded on first use; null when missing or not a PNG (noted as
    /// a missing or a refused file).
    Texture* addImage(const std::string& fileName);
    /// The cached texture of a file name, or null.
    Texture* find(const std::string& fileName) const;
    /// Drops one texture (holders keep theirs).
    void remove(const std::string& fileName);
    /// Drops the textures nobody else holds.
    void removeUnused();
    /// Reads every image header again; returns how many were reloaded.
    std::size_t reloadAll();
    /// Drops every texture.
    void clear();
    /// The number of textures held.
    std::size_t size() const { return textures_.size(); }

    /// The pixel size in the PNG header of a file (full path); false when unreadable, with the
    /// reason in `why` when given.
    static bool readPngSize(const std::string& path, Size& size, std::string* why = nullptr);

private:
    std::map<std::string, Ref<Texture>> textures_;
};

}  // namespace eng
