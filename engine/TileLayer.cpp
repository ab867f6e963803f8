/*
 * Sizes the node from its own layer copy: 10 columns of 32 pixels give 320.
 */
#include "engine/TileLayer.h"

namespace eng {

TileLayer::TileLayer(std::shared_ptr<const TileMapInfo> map, TileLayerInfo layer)
    : map_(std::move(map)), layer_(std::move(layer)) {
    setContentSize({float(layer_.width * map_->tileWidth), float(layer_.height * map_->tileHeight)});
}

}  // namespace eng
