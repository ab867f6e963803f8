#pragma once
#include <map>
#include <string>
#include <vector>

// The tileset of the battle maps and what each map-source character puts into each layer.
struct TileInfo {
    int id = 0;
    std::string name;
    std::string colour;
    std::string animation;
};

class TileLegend {
public:
    bool Load(const std::string& path);
    const std::vector<TileInfo>& Tiles() const { return tiles_; }
    // Tile id that the character puts into the layer, 0 for none.
    int TileAt(char cell, const std::string& layer) const;
    bool Knows(char cell) const;

private:
    static char Canonical(char cell);
    std::vector<TileInfo> tiles_;
    std::map<char, std::map<std::string, int>> cells_;
};
