// An orthogonal TMX tile map as a node, with its layers as children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/TileMapInfo.h"

namespace eng {

class TileLayer;

/// A loaded map: size, properties and tile layers (children at z = their index in the file).
class TileMap : public Node {
public:
    /// An autoreleased map from a TMX asset; null when it cannot be read or parsed (see lastError()).
    static TileMap* create(const std::string& tmxFile);
    /// An autoreleased map built from parsed contents.
    static TileMap* createWithInfo(TileMapInfo info);
    /// Why the last create() failed; empty after a success.
    static const std::string& lastError();

    /// The size in tiles.
    Size mapSize() const { return {float(info_->width), float(info_->height)}; }
    /// The size of one tile in pixels.
    Size tileSize() const { return {float(info_->tileWidth), float(info_->tileHeight)}; }
    /// The map's properties.
    const Properties& properties() const { return info_->properties; }
    /// One map property, or null.
    const std::string* property(const std::string& name) const;
    /// The properties of a gid in the map's tilesets, or null.
    const Properties* propertiesOfGid(uint32_t gid) const { return info_->propertiesOfGid(gid); }
    /// The first layer of that name, or null.
    TileLayer* layerNamed(const std::string& name) const;
    /// The contents as loaded (layer changes live in the layer nodes).
    const TileMapInfo& info() const { return *info_; }

private:
    explicit TileMap(TileMapInfo info);

    std::shared_ptr<const TileMapInfo> info_;
};

}  // namespace eng
