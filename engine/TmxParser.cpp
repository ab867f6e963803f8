/*
 * Reads TMX text into a TileMapInfo, pulling in external tilesets through a callback. loadTmxFile
 * reads the file and supplies that callback, parseTmx parses the XML, and a TmxReader made for
 * that one parse walks it: map size first, then tilesets, then layers and their cell data. A step
 * that fails returns false up the whole chain, and the caller gets an empty map with the first
 * reason recorded. Counts and sizes are checked against TmxLimits along the way.
 */
#include "engine/TmxParser.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Base64.h"
#include "engine/FileUtils.h"
#include "engine/Inflate.h"

namespace eng {

namespace {

// Parses a whole decimal number within [min, max]; no sign for unsigned ranges, no junk.
bool parseNumber(const char* text, long long min, long long max, long long& value) {
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    long long v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        v = v * 10 + (*p - '0');
        // Stopping at 2^40 keeps the next multiplication by ten far inside long long, however many
        // digits follow.
        if (v > (1LL << 40)) return false;
    }
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // Whatever is left after the trailing spaces is junk, so "12a" is refused.
    if (*p) return false;
    v = negative ? -v : v;
    // The sign is applied before this check, so "-3" fails when min is 0. The caller's value is
    // written only on success.
    if (v < min || v > max) return false;
    value = v;
    return true;
}

// Holds the state of one parse. It keeps references to the callback and the error text, so both
// must outlive it, and its totals run across all layers and tilesets of the map.
class TmxReader {
public:
    TmxReader(const TsxReader& readTsx, std::string& error) : readTsx_(readTsx), error_(error) {}

    bool readMap(const pugi::xml_node& map, TileMapInfo& out);

private:
    bool fail(const std::string& reason) {
        // The first reason wins: the innermost reader fails first with the exact cause, and the
        // broader messages its callers add on the way out are ignored. This needs the error text
        // to be empty at the start, which parseTmx sees to.
        if (error_.empty()) error_ = reason;
        return false;
    }
    bool intAttribute(const pugi::xml_node& node, const char* name, long long min, long long max, long long fallback,
                      long long& value);
    bool readSize(const pugi::xml_node& node, const char* wName, const char* hName, int max, int fallbackW,
                  int fallbackH, int& w, int& h);
    void readProperties(const pugi::xml_node& node, Properties& out);
    bool readTileset(const pugi::xml_node& node, TileMapInfo& map);
    bool readTilesetBody(const pugi::xml_node& node, TilesetInfo& tileset);
    bool readExternalTileset(const std::string& source, TilesetInfo& tileset);
    bool readLayers(const pugi::xml_node& parent, TileMapInfo& map, int depth);
    bool readLayer(const pugi::xml_node& node, TileMapInfo& map);
    bool readData(const pugi::xml_node& data, TileLayerInfo& layer);
    bool readXmlTiles(const pugi::xml_node& data, std::size_t expected, std::vector<uint32_t>& gids);
    bool readCsv(const char* text, std::size_t expected, std::vector<uint32_t>& gids);
    bool readBase64(const char* text, const char* compression, std::size_t expected, std::vector<uint32_t>& gids);

    const TsxReader& readTsx_;
    std::string& error_;
    // Cells of the layers met so far, limited as a sum besides the limit on each single layer.
    long totalCells_ = 0;
    // Bytes of the external tilesets read so far; a file named by two tilesets counts twice.
    std::size_t tsxBytes_ = 0;
};

bool TmxReader::intAttribute(const pugi::xml_node& node, const char* name, long long min, long long max,
                             long long fallback, long long& value) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        // The fallback is not checked against the range. Callers use that to detect absence: with
        // min 1 and fallback 0, a result of 0 can only mean a missing attribute, as a written "0"
        // is refused.
        value = fallback;
        return true;
    }
    if (parseNumber(attribute.value(), min, max, value)) return true;
    return fail(std::string("bad value of \"") + name + "\" in <" + node.name() + ">: not a whole number from " +
                std::to_string(min) + " to " + std::to_string(max));
}

bool TmxReader::readSize(const pugi::xml_node& node, const char* wName, const char* hName, int max, int fallbackW,
                         int fallbackH, int& w, int& h) {
    long long width = 0, height = 0;
    if (!intAttribute(node, wName, 1, max, fallbackW, width) || !intAttribute(node, hName, 1, max, fallbackH, height))
        return false;
    // Reached with a zero only when an attribute is missing and the fallback gives no size. The
    // outputs are set only once both sides are good.
    if (width < 1 || height < 1) return fail(std::string("missing size in <") + node.name() + ">");
    w = int(width);
    h = int(height);
    return true;
}

void TmxReader::readProperties(const pugi::xml_node& node, Properties& out) {
    for (const pugi::xml_node& property : node.child("properties").children("property")) {
        const pugi::xml_attribute value = property.attribute("value");
        // The value may be an attribute or, without one, the element's text. A repeated name keeps
        // the last value.
        out[property.attribute("name").value()] = value ? value.value() : property.text().get();
    }
}

bool TmxReader::readMap(const pugi::xml_node& map, TileMapInfo& out) {
    if (!map) return fail("no <map> element");
    const std::string orientation = map.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") return fail("unsupported orientation \"" + orientation + "\"");
    if (map.attribute("infinite").as_int(0) != 0) return fail("infinite maps are not supported");
    // The map size has to be known before the layers are read, since a layer without its own size
    // takes the map's.
    if (!readSize(map, "width", "height", TmxLimits::kMaxSide, 0, 0, out.width, out.height) ||
        !readSize(map, "tilewidth", "tileheight", TmxLimits::kMaxTilePixels, 0, 0, out.tileWidth, out.tileHeight))
        return false;
    readProperties(map, out.properties);
    for (const pugi::xml_node& tileset : map.children("tileset"))
        if (!readTileset(tileset, out)) return false;
    // Gives the ascending order TileMapInfo promises. The stable sort leaves tilesets with equal
    // first gids in file order.
    std::stable_sort(out.tilesets.begin(), out.tilesets.end(),
                     [](const TilesetInfo& a, const TilesetInfo& b) { return a.firstGid < b.firstGid; });
    return readLayers(map, out, 0);
}

bool TmxReader::readTileset(const pugi::xml_node& node, TileMapInfo& map) {
    if (map.tilesets.size() >= std::size_t(TmxLimits::kMaxTilesets)) return fail("more than " + std::to_string(TmxLimits::kMaxTilesets) + " tilesets");
    TilesetInfo tileset;
    long long firstGid = 0;
    // The upper limit is the largest gid that leaves the flip bits clear. A missing attribute
    // yields 0 and is refused on the next line.
    if (!intAttribute(node, "firstgid", 1, ~kGidFlipMask, 0, firstGid)) return false;
    if (firstGid < 1) return fail("tileset without a first gid");
    // The first gid comes from the map's own element even for an external tileset; the rest comes
    // from the external file.
    tileset.firstGid = uint32_t(firstGid);
    const pugi::xml_attribute source = node.attribute("source");
    if (source ? !readExternalTileset(source.value(), tileset) : !readTilesetBody(node, tileset)) return false;
    map.tilesets.push_back(std::move(tileset));
    return true;
}

bool TmxReader::readExternalTileset(const std::string& source, TilesetInfo& tileset) {
    std::string text;
    // When the callback fails, the text it filled is the reason, not tileset content.
    if (!readTsx_ || !readTsx_(source, text))
        return fail("cannot read the tileset \"" + source + "\"" + (text.empty() ? "" : ": " + text));
    // Added up and checked before parsing, so many moderate files cannot together pass the limit.
    tsxBytes_ += text.size();
    if (tsxBytes_ > TmxLimits::kMaxTsxBytes)
        return fail("external tilesets larger than the limit of " + std::to_string(TmxLimits::kMaxTsxBytes) +
                    " bytes together");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) return fail("tileset \"" + source + "\": " + parsed.description());
    const pugi::xml_node root = document.child("tileset");
    if (!root) return fail("tileset \"" + source + "\" has no <tileset> element");
    // Refusing a second reference keeps the lookup one level deep, so tilesets cannot form a chain
    // or a loop.
    if (root.attribute("source")) return fail("tileset \"" + source + "\" refers to another tileset");
    return readTilesetBody(root, tileset);
}

bool TmxReader::readTilesetBody(const pugi::xml_node& node, TilesetInfo& tileset) {
    tileset.name = node.attribute("name").value();
    long long count = 0;
    if (!readSize(node, "tilewidth", "tileheight", TmxLimits::kMaxTilePixels, 0, 0, tileset.tileWidth,
                  tileset.tileHeight) ||
        !intAttribute(node, "tilecount", 0, ~kGidFlipMask, 0, count))
        return false;
    tileset.tileCount = int(std::min<long long>(count, 1LL << 30));
    // A tileset without an image is accepted: pugixml answers an absent node with empty values,
    // which leaves the source empty and both sides 0.
    const pugi::xml_node image = node.child("image");
    tileset.imageSource = image.attribute("source").value();
    long long w = 0, h = 0;
    if (!intAttribute(image, "width", 0, 1 << 20, 0, w) || !intAttribute(image, "height", 0, 1 << 20, 0, h))
        return false;
    tileset.imageWidth = int(w);
    tileset.imageHeight = int(h);
    for (const pugi::xml_node& tile : node.children("tile")) {
        long long id = 0;
        // The presence test is needed because intAttribute accepts a missing attribute and would
        // make it tile 0.
        if (!tile.attribute("id") || !intAttribute(tile, "id", 0, ~kGidFlipMask, 0, id))
            return fail("tile without a valid id in tileset \"" + tileset.name + "\"");
        Properties properties;
        readProperties(tile, properties);
        // Tiles without properties get no entry, so a failed lookup means there are none. A later
        // tile with the same id and properties replaces the earlier one.
        if (!properties.empty()) tileset.tileProperties[uint32_t(id)] = std::move(properties);
    }
    return true;
}

// Walks the children in document order and flattens groups: layers inside them join the same list,
// while the group's own name and properties are not kept. Other elements are skipped without an
// error.
bool TmxReader::readLayers(const pugi::xml_node& parent, TileMapInfo& map, int depth) {
    // Bounds the recursion, which goes one call deeper for each nested group.
    if (depth > TmxLimits::kMaxGroupDepth) return fail("group layers nested deeper than " + std::to_string(TmxLimits::kMaxGroupDepth));
    for (const pugi::xml_node& child : parent.children()) {
        const bool ok = std::strcmp(child.name(), "layer") == 0   ? readLayer(child, map)
                        : std::strcmp(child.name(), "group") == 0 ? readLayers(child, map, depth + 1)
                                                                  : true;
        if (!ok) return false;
    }
    return true;
}

bool TmxReader::readLayer(const pugi::xml_node& node, TileMapInfo& map) {
    if (map.layers.size() >= std::size_t(TmxLimits::kMaxLayers)) return fail("more than " + std::to_string(TmxLimits::kMaxLayers) + " layers");
    TileLayerInfo layer;
    layer.name = node.attribute("name").value();
    if (!readSize(node, "width", "height", TmxLimits::kMaxSide, map.width, map.height, layer.width, layer.height))
        return false;
    const long cells = long(layer.width) * layer.height;
    // Both cell limits are checked before readData reserves memory for the gids, so a huge
    // declared size costs no allocation.
    if (cells > TmxLimits::kMaxLayerCells) return fail("layer \"" + layer.name + "\" has more than " + std::to_string(TmxLimits::kMaxLayerCells) + " tiles");
    totalCells_ += cells;
    if (totalCells_ > TmxLimits::kMaxTotalCells) return fail("layers have more than " + std::to_string(TmxLimits::kMaxTotalCells) + " tiles together");
    readProperties(node, layer.properties);
    const pugi::xml_node data = node.child("data");
    if (!data) return fail("layer \"" + layer.name + "\" has no data");
    if (!readData(data, layer)) return fail("bad data in layer \"" + layer.name + "\"");
    map.layers.push_back(std::move(layer));
    return true;
}

// Chooses the reader by encoding and compression. No encoding means one <tile> element per cell,
// and compression is accepted only with base64. The chosen reader appends to the layer's gids.
bool TmxReader::readData(const pugi::xml_node& data, TileLayerInfo& layer) {
    if (data.child("chunk")) return fail("chunked (infinite) layer data is not supported");
    const std::string encoding = data.attribute("encoding").value();
    const pugi::xml_attribute compression = data.attribute("compression");
    const std::size_t expected = std::size_t(layer.width) * std::size_t(layer.height);
    layer.gids.reserve(expected);
    bool ok = false;
    if (encoding.empty() && !compression)
        ok = readXmlTiles(data, expected, layer.gids);
    else if (encoding == "csv" && !compression)
        ok = readCsv(data.text().get(), expected, layer.gids);
    else if (encoding == "base64")
        ok = readBase64(data.text().get(), compression ? compression.value() : nullptr, expected, layer.gids);
    else
        return fail("unsupported layer encoding \"" + encoding + "\" " + compression.value());
    if (!ok) return false;
    // Catches data that is too short; the element and CSV readers already stop at the first tile
    // too many.
    if (layer.gids.size() != expected)
        return fail("layer \"" + layer.name + "\" has the wrong number of tiles");
    // Stored gids lose their flip bits, so 0x80000005 becomes 5 and the tile's orientation is
    // dropped.
    for (uint32_t& gid : layer.gids) gid &= ~kGidFlipMask;
    return true;
}

bool TmxReader::readXmlTiles(const pugi::xml_node& data, std::size_t expected, std::vector<uint32_t>& gids) {
    for (const pugi::xml_node& tile : data.children("tile")) {
        // Tested before each append, so the list never grows past the declared size.
        if (gids.size() == expected) return fail("too many tiles");
        long long gid = 0;
        // The range is the full 32 bits because flip bits sit at the top. A tile without a gid
        // counts as an empty cell.
        if (!intAttribute(tile, "gid", 0, 0xFFFFFFFFLL, 0, gid)) return false;
        gids.push_back(uint32_t(gid));
    }
    return true;
}

// Collects characters into a field and converts it at each comma and at the closing null.
// Whitespace is dropped, so line breaks between rows do not matter.
bool TmxReader::readCsv(const char* text, std::size_t expected, std::vector<uint32_t>& gids) {
    std::string field;
    for (const char* p = text;; ++p) {
        if (*p != ',' && *p != '\0') {
            if (!std::isspace(static_cast<unsigned char>(*p))) field.push_back(*p);
            // The largest gid, 4294967295, has ten digits, so longer fields are refused early and
            // the buffer stays short.
            if (field.size() > 16) return fail("bad number in CSV data");
            continue;
        }
        const bool last = *p == '\0';
        // Allows one trailing comma: "1,2," ends with an empty field after two gids, and that
        // field is skipped. An empty field elsewhere, as in "1,,2", or wholly empty text goes on
        // to parseNumber and fails.
        if (!(last && field.empty() && !gids.empty())) {
            long long gid = 0;
            if (gids.size() == expected) return fail("too many tiles");
            if (!parseNumber(field.c_str(), 0, 0xFFFFFFFFLL, gid)) return fail("bad number in CSV data");
            gids.push_back(uint32_t(gid));
        }
        field.clear();
        if (last) return true;
    }
}

bool TmxReader::readBase64(const char* text, const char* compression, std::size_t expected,
                           std::vector<uint32_t>& gids) {
    // Each cell takes four bytes, so a layer of 10 × 10 needs 400.
    const std::size_t expectedBytes = expected * 4;
    std::vector<uint8_t> bytes;
    if (!decodeBase64(text, bytes)) return fail("bad base64 data");
    if (compression) {
        const std::string kind = compression;
        if (kind != "zlib" && kind != "gzip") return fail("unsupported compression \"" + kind + "\"");
        std::vector<uint8_t> inflated;
        const Compression format = kind == "gzip" ? Compression::Gzip : Compression::Zlib;
        if (!inflateExact(bytes.data(), bytes.size(), format, expectedBytes, inflated))
            return fail("corrupt or wrongly sized " + kind + " data");
        bytes.swap(inflated);
    }
    // Also covers uncompressed data. The loop below reads four bytes per round, so it depends on
    // this exact size.
    if (bytes.size() != expectedBytes) return fail("base64 data of the wrong size");
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                       uint32_t(bytes[i + 3]) << 24);
    return true;
}

}  // namespace

bool parseTmx(const char* data, std::size_t size, const TsxReader& readTsx, TileMapInfo& out, std::string& error) {
    // Old contents go first, so a failure in the XML itself also leaves an empty map.
    out = TileMapInfo();
    error.clear();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(data, size);
    if (!parsed) {
        error = std::string("not well-formed XML: ") + parsed.description();
        return false;
    }
    TmxReader reader(readTsx, error);
    if (reader.readMap(document.child("map"), out)) return true;
    // Drops what was read before the failure, so a caller never sees half a map.
    out = TileMapInfo();
    return false;
}

namespace {

// Reads a whole regular file of at most `limit` bytes through the engine's file utilities; on a
// failure `text` holds the reason.
bool readTextFile(const std::string& path, std::size_t limit, std::string& text) {
    std::string why;
    const auto bytes = FileUtils::shared().readFile(path, "rb", limit, &why);
    if (!bytes) {
        text = why;
        return false;
    }
    text.assign(bytes->begin(), bytes->end());
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // Keeps the slash so a relative name can be appended directly: "maps/a.tmx" gives "maps/", and
    // a bare file name gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool loadTmxFile(const std::string& path, TileMapInfo& out, std::string& error) {
    std::string text;
    if (!readTextFile(path, TmxLimits::kMaxMapBytes, text)) {
        out = TileMapInfo();
        error = "cannot read \"" + path + "\": " + text;
        return false;
    }
    const std::string folder = folderOf(path);
    // The folder is captured by reference, which holds because the callback is used only during
    // the parseTmx call below.
    const TsxReader readTsx = [&folder](const std::string& source, std::string& tsx) {
        // A relative tileset name is resolved against the map's folder, not the working directory:
        // "tiles.tsx" beside "maps/a.tmx" becomes "maps/tiles.tsx". A leading slash marks a full
        // path, used as it is.
        const std::string file = !source.empty() && source[0] == '/' ? source : folder + source;
        return readTextFile(file, TmxLimits::kMaxTsxBytes, tsx);
    };
    if (parseTmx(text.data(), text.size(), readTsx, out, error)) return true;
    // Reached only when the map file was read but its contents or a tileset were rejected; a map
    // file that cannot be read returns earlier.
    FileUtils::shared().noteRefused(path, error);
    return false;
}

}  // namespace eng
