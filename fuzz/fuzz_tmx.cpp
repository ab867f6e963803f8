// Feeds arbitrary bytes to the tile-map parser; an external tileset "tiles.tsx" resolves to a small one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TmxParser.h"

namespace {

// The 80 by 80 image holds 2 x 2 tiles of 40 by 40, matching the tilecount of 4. Only id 1 carries
// a property, so lookups can meet tiles with and without one.
const char* const kTileset =
    "<tileset name=\"t\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"4\">"
    "<image source=\"t.png\" width=\"80\" height=\"80\"/>"
    "<tile id=\"1\"><properties><property name=\"animation\" value=\"water\"/></properties></tile></tileset>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::TsxReader readTsx = [](const std::string& source, std::string& text) {
        // Other names are refused, so the reader opens no files and a run depends on its input
        // bytes alone.
        if (source != "tiles.tsx") return false;
        text = kTileset;
        return true;
    };
    eng::TileMapInfo map;
    std::string error;
    if (eng::parseTmx(reinterpret_cast<const char*>(data), size, readTsx, map, error)) {
        for (const auto& layer : map.layers)
            for (uint32_t gid : layer.gids) map.propertiesOfGid(gid);
    }
    return 0;
}
