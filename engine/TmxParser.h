// Reading orthogonal TMX tile maps (and their external .tsx tilesets) into a TileMapInfo.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/TileMapInfo.h"

namespace eng {

/// Reads the text of an external tileset named by its "source" attribute; false when it cannot,
/// with the reason (when there is one) left in `text`.
using TsxReader = std::function<bool(const std::string& source, std::string& text)>;

/// Bounds that keep hostile maps from taking unbounded memory or time.
struct TmxLimits {
    static constexpr int kMaxSide = 4096;                   ///< tiles on either side of a map or layer
    static constexpr long kMaxLayerCells = 1L << 22;        ///< tiles in one layer
    static constexpr long kMaxTotalCells = 1L << 23;        ///< tiles in all layers together
    static constexpr int kMaxLayers = 256;                  ///< tile layers
    static constexpr int kMaxTilesets = 256;                ///< tilesets
    static constexpr int kMaxGroupDepth = 8;                ///< nesting of group layers
    static constexpr std::size_t kMaxTsxBytes = 16u << 20;  ///< text of all external tilesets together
    static constexpr int kMaxTilePixels = 4096;             ///< tile width or height
    static constexpr std::size_t kMaxMapBytes = 64u << 20;  ///< text of a map file
};

/// Parses TMX text; false, with the reason in `error`, on malformed, unsupported or oversized input.
bool parseTmx(const char* data, std::size_t size, const TsxReader& readTsx, TileMapInfo& out, std::string& error);

/// Parses a TMX file; external tilesets are read relative to its folder. False with the reason in
/// `error`; a file that was read but not parsed is noted as refused with that reason.
bool loadTmxFile(const std::string& path, TileMapInfo& out, std::string& error);

}  // namespace eng
