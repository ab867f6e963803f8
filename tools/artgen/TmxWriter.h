#pragma once
#include <ostream>
#include <string>

#include "MapSource.h"
#include "TileLegend.h"

// Writes a map as a TMX tile map: one tileset of 40-pixel tiles and the layers
// "background", "building" and "land" as CSV tile ids, top row first.
class TmxWriter {
public:
    static constexpr int kTileSize = 40;
    static constexpr const char* kTilesetImage = "tileset.png";

    TmxWriter(const TileLegend& legend, const MapSource& map) : legend_(legend), map_(map) {}
    bool Write(std::ostream& out, std::string& error) const;

private:
    void WriteProperties(std::ostream& out) const;
    void WriteTileset(std::ostream& out) const;
    void WriteLayer(std::ostream& out, const std::string& layer) const;
    const TileLegend& legend_;
    const MapSource& map_;
};
