/*
 * Builds a node tree from a TMX file or from parsed contents, with one child node per tile layer.
 * The contents stay constant and are shared by the map and its layer nodes, while each layer node
 * changes only its own copy of the gids.
 */
#include "engine/TileMap.h"

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "engine/TileLayer.h"
#include "engine/TmxParser.h"

namespace eng {

namespace {
std::string lastFailure;
}

TileMap::TileMap(TileMapInfo info) : info_(std::make_shared<const TileMapInfo>(std::move(info))) {
    setContentSize({float(info_->width * info_->tileWidth), float(info_->height * info_->tileHeight)});
    int z = 0;
    for (const TileLayerInfo& layer : info_->layers) {
        auto* node = new TileLayer(info_, layer);
        addChild(node, z++);
        // Gives up the reference held since new, leaving the node to its parent.
        node->release();
    }
}

TileMap* TileMap::create(const std::string& tmxFile) {
    TileMapInfo info;
    if (!loadTmxFile(FileUtils::shared().fullPath(tmxFile), info, lastFailure)) return nullptr;
    // The tilesets' pictures are loaded with the map, so a missing or refused one is told now.
    for (const TilesetInfo& set : info.tilesets)
        if (!set.imageSource.empty()) TextureCache::shared().addImage(set.imageSource);
    // This moves info away, so the tileset loop has to run before it.
    return createWithInfo(std::move(info));
}

TileMap* TileMap::createWithInfo(TileMapInfo info) {
    // A successful create() also passes here, so the reason of an earlier failure is wiped.
    lastFailure.clear();
    return autoreleased(new TileMap(std::move(info)));
}

const std::string& TileMap::lastError() { return lastFailure; }

const std::string* TileMap::property(const std::string& name) const {
    auto found = info_->properties.find(name);
    return found == info_->properties.end() ? nullptr : &found->second;
}

TileLayer* TileMap::layerNamed(const std::string& name) const {
    for (Node* child : children())
        if (auto* layer = dynamic_cast<TileLayer*>(child); layer && layer->layerName() == name) return layer;
    return nullptr;
}

}  // namespace eng
