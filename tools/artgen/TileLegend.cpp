/*
 * Reads the tile list and the table from map characters to tile ids, then answers lookups. Load
 * keeps the table's keys as written, while Knows and TileAt pass the character they are asked for
 * through Canonical first.
 */
#include "TileLegend.h"

#include <cctype>
#include <fstream>
#include <sstream>

bool TileLegend::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "tile") {
            TileInfo tile;
            // A missing last word leaves the animation empty, which TmxWriter takes as none.
            words >> tile.id >> tile.name >> tile.colour >> tile.animation;
            tiles_.push_back(tile);
        } else if (kind == "cell") {
            char cell = 0;
            words >> cell;
            std::string pair;
            while (words >> pair) {
                auto eq = pair.find('=');
                // The word background=3 stores tile 3 as this character's entry for the layer
                // "background".
                if (eq != std::string::npos) cells_[cell][pair.substr(0, eq)] = std::stoi(pair.substr(eq + 1));
            }
        }
    }
    return !tiles_.empty() && !cells_.empty();
}

// Lower-case letters use the entry of '.' and digits that of '#', so they need none of their own.
char TileLegend::Canonical(char cell) {
    if (std::islower(static_cast<unsigned char>(cell))) return '.';
    if (std::isdigit(static_cast<unsigned char>(cell))) return '#';
    return cell;
}

bool TileLegend::Knows(char cell) const { return cells_.count(Canonical(cell)) != 0; }

int TileLegend::TileAt(char cell, const std::string& layer) const {
    auto found = cells_.find(Canonical(cell));
    if (found == cells_.end()) return 0;
    auto tile = found->second.find(layer);
    return tile == found->second.end() ? 0 : tile->second;
}
