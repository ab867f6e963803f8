/*
 * Looks up cells, layers and tilesets in loaded map data. Cell access goes through indexOf for its
 * bounds check, and gid lookups strip the flip bits first.
 */
#include "engine/TileMapInfo.h"

namespace eng {

long TileLayerInfo::indexOf(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return -1;
    // In a layer 10 wide, column 3 of row 2 is index 23. The gids must hold width × height entries
    // for the index to be valid.
    return long(row) * width + column;
}

uint32_t TileLayerInfo::gidAt(int column, int row) const {
    const long i = indexOf(column, row);
    return i < 0 ? 0 : gids[std::size_t(i)];
}

bool TileLayerInfo::clearTile(int column, int row) {
    const long i = indexOf(column, row);
    if (i < 0) return false;
    gids[std::size_t(i)] = 0;
    return true;
}

const TileLayerInfo* TileMapInfo::layerNamed(const std::string& name) const {
    for (const auto& layer : layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

const TilesetInfo* TileMapInfo::tilesetOfGid(uint32_t gid) const {
    gid &= ~kGidFlipMask;
    const TilesetInfo* found = nullptr;
    // Works in any tileset order. With first gids 1 and 101, gid 150 belongs to the second; of
    // equal first gids the later entry wins.
    for (const auto& tileset : tilesets)
        if (tileset.firstGid <= gid && (!found || tileset.firstGid >= found->firstGid)) found = &tileset;
    return gid == 0 ? nullptr : found;
}

const Properties* TileMapInfo::propertiesOfGid(uint32_t gid) const {
    // tilesetOfGid masks only its own copy, and the subtraction below needs the plain gid: 150 in
    // a tileset from 101 is local id 49.
    gid &= ~kGidFlipMask;
    const TilesetInfo* tileset = tilesetOfGid(gid);
    if (!tileset) return nullptr;
    auto found = tileset->tileProperties.find(gid - tileset->firstGid);
    return found == tileset->tileProperties.end() ? nullptr : &found->second;
}

}  // namespace eng
