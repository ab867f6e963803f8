// What a tile map file holds: map size, properties, tilesets and tile layers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

/// Named text values, as maps, layers and tiles carry them.
using Properties = std::map<std::string, std::string>;

/// One tileset: the first gid it covers, its tiles' size, its image and the properties of its tiles.
struct TilesetInfo {
    std::string name;
    uint32_t firstGid = 1;
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0;
    std::string imageSource;
    int imageWidth = 0, imageHeight = 0;
    std::map<uint32_t, Properties> tileProperties;  ///< by local tile id (gid - firstGid)
};

/// One tile layer: its name, size in tiles and gids row-major from the top row (0 is no tile).
struct TileLayerInfo {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint32_t> gids;
    Properties properties;

    /// The gid at a column and row (row 0 at the top), or 0 outside the layer.
    uint32_t gidAt(int column, int row) const;
    /// Clears the tile at a column and row; false outside the layer.
    bool clearTile(int column, int row);
    /// The index of a column and row in gids, or -1 outside the layer.
    long indexOf(int column, int row) const;
};

/// A whole orthogonal tile map.
struct TileMapInfo {
    int width = 0, height = 0;          ///< in tiles
    int tileWidth = 0, tileHeight = 0;  ///< in pixels
    Properties properties;
    std::vector<TilesetInfo> tilesets;  ///< ascending first gid
    std::vector<TileLayerInfo> layers;  ///< in file order

    /// The first layer of that name, or null.
    const TileLayerInfo* layerNamed(const std::string& name) const;
    /// The properties of a gid (flip bits ignored), or null when its tile has none.
    const Properties* propertiesOfGid(uint32_t gid) const;
    /// The tileset a gid belongs to (the one with the greatest first gid not above it), or null.
    const TilesetInfo* tilesetOfGid(uint32_t gid) const;
};

/// The bits of a stored gid that flip or rotate its tile.
constexpr uint32_t kGidFlipMask = 0xF0000000u;

}  // namespace eng
