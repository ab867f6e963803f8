/*
 * Checks the map against the legend, then streams it as XML: header, properties, tileset and three
 * CSV layers. The tile ids in the layers come from the legend and are taken to count from 1,
 * matching firstgid, with 0 for an empty cell.
 */
#include "TmxWriter.h"

bool TmxWriter::Write(std::ostream& out, std::string& error) const {
    // All cells are checked before any output, so an unknown character leaves the stream
    // untouched.
    for (const auto& row : map_.rows) {
        for (char cell : row) {
            if (!legend_.Knows(cell)) {
                error = std::string("unknown map cell '") + cell + "'";
                return false;
            }
        }
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.0\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << map_.width
        << "\" height=\"" << map_.height << "\" tilewidth=\"" << kTileSize << "\" tileheight=\"" << kTileSize
        << "\">\n";
    WriteProperties(out);
    WriteTileset(out);
    // TMX layers are drawn in file order, so land ends up on top of building and background.
    for (const char* layer : {"background", "building", "land"}) WriteLayer(out, layer);
    out << "</map>\n";
    return static_cast<bool>(out);
}

void TmxWriter::WriteProperties(std::ostream& out) const {
    out << " <properties>\n";
    for (const auto& [name, value] : map_.properties)
        out << "  <property name=\"" << name << "\" value=\"" << value << "\"/>\n";
    out << " </properties>\n";
}

void TmxWriter::WriteTileset(std::ostream& out) const {
    const auto& tiles = legend_.Tiles();
    // The tileset image is one row of tiles: 12 tiles make it 480 pixels wide and 40 high.
    out << " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"" << kTileSize << "\" tileheight=\"" << kTileSize
        << "\" tilecount=\"" << tiles.size() << "\" columns=\"" << tiles.size() << "\">\n"
        << "  <image source=\"" << kTilesetImage << "\" width=\"" << tiles.size() * kTileSize << "\" height=\""
        << kTileSize << "\"/>\n";
    for (const auto& tile : tiles) {
        if (tile.animation.empty()) continue;
        // Ids inside a tileset count from 0, so legend tile 5 becomes 4.
        out << "  <tile id=\"" << tile.id - 1 << "\">\n   <properties>\n    <property name=\"animation\" value=\""
            << tile.animation << "\"/>\n   </properties>\n  </tile>\n";
    }
    out << " </tileset>\n";
}

void TmxWriter::WriteLayer(std::ostream& out, const std::string& layer) const {
    out << " <layer name=\"" << layer << "\" width=\"" << map_.width << "\" height=\"" << map_.height << "\">\n"
        << "  <data encoding=\"csv\">\n";
    for (size_t r = 0; r < map_.rows.size(); ++r) {
        const auto& row = map_.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            out << legend_.TileAt(row[c], layer);
            // Commas also join the end of a row to the next, and only the last cell has none: two
            // rows of two give "1,2," and "3,4".
            bool last = r + 1 == map_.rows.size() && c + 1 == row.size();
            if (!last) out << ',';
        }
        out << '\n';
    }
    out << "  </data>\n </layer>\n";
}
