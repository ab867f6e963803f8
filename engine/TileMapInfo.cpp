#include "engine/TileMapInfo.h"

namespace eng {

const TileLayerInfo* TileMapInfo::layerNamed(const std::string& name) const {
    for (const auto& layer : layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

const TilesetInfo* TileMapInfo::tilesetOfGid(uint32_t gid) const {
    gid &= ~kGidFlipMask;
    const TilesetInfo* found = nullptr;
    for (const auto& tileset : tilesets)
        if (tileset.firstGid <= gid && (!found || tileset.firstGid >= found->firstGid)) found = &tileset;
    return gid == 0 ? nullptr : found;
}

const Properties* TileMapInfo::propertiesOfGid(uint32_t gid) const {
    gid &= ~kGidFlipMask;
    const TilesetInfo* tileset = tilesetOfGid(gid);
    if (!tileset) return nullptr;
    auto found = tileset->tileProperties.find(gid - tileset->firstGid);
    return found == tileset->tileProperties.end() ? nullptr : &found->second;
}

}  // namespace eng
