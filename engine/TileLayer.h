// One tile layer of a tile map, as a node.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/TileMapInfo.h"

namespace eng {

/// The gids of one layer by column and row (row 0 at the top); its size is the layer's in pixels.
class TileLayer : public Node {
public:
    /// A layer of `map` (shared with the map node) holding a copy of `layer`.
    TileLayer(std::shared_ptr<const TileMapInfo> map, TileLayerInfo layer);

    const std::string& layerName() const { return layer_.name; }
    /// The size in tiles.
    Size layerSize() const { return {float(layer_.width), float(layer_.height)}; }
    /// The gid at a column and row, or 0 where there is no tile or outside the layer.
    uint32_t gidAt(int column, int row) const { return layer_.gidAt(column, row); }
    /// Removes the tile at a column and row; false outside the layer.
    bool removeTileAt(int column, int row) { return layer_.clearTile(column, row); }
    /// The properties of a gid in the map's tilesets, or null.
    const Properties* propertiesOfGid(uint32_t gid) const { return map_->propertiesOfGid(gid); }
    /// The map the layer belongs to (tile size, tilesets).
    const TileMapInfo& mapInfo() const { return *map_; }
    /// The layer's own properties.
    const Properties& properties() const { return layer_.properties; }

private:
    std::shared_ptr<const TileMapInfo> map_;
    TileLayerInfo layer_;
};

}  // namespace eng
