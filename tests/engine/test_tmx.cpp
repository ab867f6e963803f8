/*
 * Feeds maps to the parser both as fixture files and as strings built in place, and checks either
 * the resulting TileMapInfo or the refusal. The helpers at the top wrap the two entry points,
 * loadTmxFile for paths and parseTmx for text in memory, so that most tests only state their
 * input. Valid maps must come out the same whatever the encoding of their layer data. Malformed or
 * oversized ones must return false together with an error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/TmxParser.h"
#include "support/TempDir.h"

namespace {

const std::string kDir = std::string(TD_FIXTURE_DIR) + "/tmx/";

// Uses EXPECT rather than ASSERT because a gtest ASSERT can't be used in a function that returns a
// value. After a failed load the caller therefore goes on with whatever the map holds, which is
// why the tests assert sizes before they index.
eng::TileMapInfo loadOrFail(const std::string& file) {
    eng::TileMapInfo map;
    std::string error;
    EXPECT_TRUE(eng::loadTmxFile(kDir + file, map, error)) << file << ": " << error;
    return map;
}

// Returns the parser's verdict and also checks that a refusal comes with a reason, so a table of
// bad inputs tests both at once. The third argument of parseTmx stays null here, which is enough
// for maps without an external tileset.
bool parses(const std::string& text, std::string* error = nullptr) {
    eng::TileMapInfo map;
    std::string why;
    const bool ok = eng::parseTmx(text.data(), text.size(), nullptr, map, why);
    if (error) *error = why;
    if (!ok) {
        EXPECT_FALSE(why.empty());
    }
    return ok;
}

// A 2 x 2 map whose one layer holds `data`.
std::string smallMap(const std::string& data, const std::string& size = "width=\"2\" height=\"2\"") {
    // The same size text goes into the map and its layer, so a bad size is wrong in both; the map
    // is read first and is the one named in the error.
    return "<map orientation=\"orthogonal\" " + size + " tilewidth=\"40\" tileheight=\"40\">"
           "<layer name=\"l\" " + size + ">" + data + "</layer></map>";
}

}  // namespace

// Each parameter is a fixture file holding the same map with its layer data or tileset stored in
// another way, so one set of expectations serves them all.
class TmxEncodings : public ::testing::TestWithParam<const char*> {};

TEST_P(TmxEncodings, GiveTheSameMap) {
    const eng::TileMapInfo map = loadOrFail(GetParam());
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 3);
    EXPECT_EQ(map.tileWidth, 40);
    EXPECT_EQ(map.properties.at("classic"), "battle1.txt");
    EXPECT_EQ(map.properties.at("effect"), "snow");
    ASSERT_EQ(map.layers.size(), 2u);
    const eng::TileLayerInfo* background = map.layerNamed("background");
    const eng::TileLayerInfo* building = map.layerNamed("building");
    // Both pointers are dereferenced below, so a missing layer has to end the test here.
    ASSERT_TRUE(background && building);
    // Twelve gids for 4 * 3 cells, stored row by row from the top: index 11 is column 3 of row 2
    // and holds 34.
    EXPECT_EQ(background->gids, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2, 34}));
    // TMX keeps flip flags in the highest bits of a gid. They must be masked off while reading, or
    // a flipped tile 9 would appear as a huge number.
    EXPECT_EQ(building->gids, (std::vector<uint32_t>{0, 0, 9, 0, 0, 10, 0, 0, 0, 0, 0, 9})) << "flip bits cleared";
    EXPECT_EQ(building->properties.at("solid"), "true");
    EXPECT_EQ(map.layerNamed("objects"), nullptr);

    ASSERT_EQ(map.tilesets.size(), 2u);
    EXPECT_EQ(map.tilesets[0].firstGid, 1u);
    EXPECT_EQ(map.tilesets[0].imageSource, "tiles.png");
    EXPECT_EQ(map.propertiesOfGid(1)->at("kind"), "grass");
    EXPECT_EQ(map.propertiesOfGid(9)->at("animation"), "water");
    EXPECT_EQ(map.propertiesOfGid(9)->at("note"), "two\nlines");
    // The lookup masks the flip bit too, so a raw gid finds the same tile as the plain 9.
    EXPECT_EQ(map.propertiesOfGid(0x80000000u | 9)->at("animation"), "water");
    EXPECT_EQ(map.propertiesOfGid(34)->at("kind"), "rock");
    // Null covers different cases alike: gid 2 is used by the background layer but has no
    // properties, and 0 marks an empty cell.
    EXPECT_EQ(map.propertiesOfGid(2), nullptr);
    EXPECT_EQ(map.propertiesOfGid(0), nullptr);
    EXPECT_EQ(map.propertiesOfGid(33), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, TmxEncodings,
                         ::testing::Values("map_xml.tmx", "map_csv.tmx", "map_base64.tmx", "map_zlib.tmx",
                                           "map_gzip.tmx", "map_external.tmx"));

TEST(Tmx, MissingFilesFail) {
    eng::TileMapInfo map;
    std::string error;
    EXPECT_FALSE(eng::loadTmxFile(kDir + "none.tmx", map, error));
    EXPECT_NE(error.find("none.tmx"), std::string::npos);

    // The text is valid apart from its tileset reference. Parsed from memory with a null third
    // argument, that reference can't be resolved, and the error must name the tileset, not the
    // map.
    const std::string text = "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
                             "<tileset firstgid=\"1\" source=\"gone.tsx\"/></map>";
    EXPECT_FALSE(eng::parseTmx(text.data(), text.size(), nullptr, map, error));
    EXPECT_NE(error.find("gone.tsx"), std::string::npos);
}

TEST(Tmx, RefusesWhatIsNotARegularFileAndNamesTheLimits) {
    eng::TileMapInfo map;
    std::string error;
    auto withTileset = [](const std::string& source) {
        return "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" source=\"" +
               source + "\"/></map>";
    };
    TempDir dir;
    const std::string fifo = dir.File("pipe.tsx");
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened
    // it without checking the file type would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string mapFile = dir.File("map.tmx");
    // A device that never reaches its end, a pipe without a writer and a directory: all three
    // exist as paths, so a mere existence check would let them through.
    for (const std::string& source : {std::string("/dev/zero"), fifo, dir.path().string()}) {
        // The temporary stream is closed at the end of this statement, so the map is complete on
        // disk before it is loaded. Opening it again truncates the file, so each pass replaces the
        // previous map.
        std::ofstream(mapFile) << withTileset(source);
        EXPECT_FALSE(eng::loadTmxFile(mapFile, map, error)) << source;
        EXPECT_EQ(error, "cannot read the tileset \"" + source + "\": not a regular file");
    }
    // The map path itself gets the same check as a tileset path, with its own wording.
    EXPECT_FALSE(eng::loadTmxFile(fifo, map, error));
    EXPECT_EQ(error, "cannot read \"" + fifo + "\": not a regular file");
    // Only the width is out of range, 100000 against a limit of 4096, so the message can be
    // compared in full.
    EXPECT_FALSE(parses(smallMap("<data encoding=\"csv\">1</data>", "width=\"100000\" height=\"2\""), &error));
    EXPECT_EQ(error, "bad value of \"width\" in <map>: not a whole number from 1 to 4096");
}

TEST(Tmx, AcceptsWellFormedSmallMaps) {
    EXPECT_TRUE(parses(smallMap("<data encoding=\"csv\">1,2,3,4</data>")));
    EXPECT_TRUE(parses(smallMap("<data encoding=\"csv\">1,2,\n3,4,\n</data>"))) << "a trailing comma";
    // A tile element without a gid still counts as a cell; four elements fill the 2 x 2 layer.
    EXPECT_TRUE(parses(smallMap("<data><tile/><tile gid=\"3\"/><tile/><tile/></data>")));
    EXPECT_TRUE(parses(smallMap("<data encoding=\"base64\">AQAAAAIAAAADAAAABAAAAA==</data>")));
}

// Apart from the first few, each case takes a small map and breaks one thing. The truncated text
// ends inside the opening map tag. "2x" starts with a valid number, so the whole attribute must be
// checked. 4294967296 is 2^32, one more than a 32-bit gid can hold. Cell counts must match
// exactly, since a 2 x 2 layer takes four entries, no fewer and no more.
TEST(Tmx, RejectsMalformedInput) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not XML", "garbage"},
        {"truncated", smallMap("<data encoding=\"csv\">1,2,3,4</data>").substr(0, 60)},
        {"no map", "<tileset/>"},
        {"isometric", "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>"},
        {"infinite", "<map infinite=\"1\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>"},
        {"no size", "<map tilewidth=\"8\" tileheight=\"8\"/>"},
        {"negative size", smallMap("<data encoding=\"csv\">1</data>", "width=\"-2\" height=\"2\"")},
        {"huge size", smallMap("<data encoding=\"csv\">1</data>", "width=\"100000\" height=\"100000\"")},
        {"junk number", smallMap("<data encoding=\"csv\">1</data>", "width=\"2x\" height=\"2\"")},
        {"too few csv", smallMap("<data encoding=\"csv\">1,2,3</data>")},
        {"too many csv", smallMap("<data encoding=\"csv\">1,2,3,4,5</data>")},
        {"bad csv", smallMap("<data encoding=\"csv\">1,2,a,4</data>")},
        {"empty csv field", smallMap("<data encoding=\"csv\">1,,3,4</data>")},
        {"gid too big", smallMap("<data encoding=\"csv\">1,2,3,4294967296</data>")},
        {"too few tiles", smallMap("<data><tile/><tile/><tile/></data>")},
        {"too many tiles", smallMap("<data><tile/><tile/><tile/><tile/><tile/></data>")},
        {"bad base64", smallMap("<data encoding=\"base64\">AQAA*AIAAAADAAAABAAAAA==</data>")},
        {"short base64", smallMap("<data encoding=\"base64\">AQAAAAIAAAADAAAA</data>")},
        {"corrupt zlib", smallMap("<data encoding=\"base64\" compression=\"zlib\">AQAAAAIAAAADAAAABAAAAA==</data>")},
        {"zstd", smallMap("<data encoding=\"base64\" compression=\"zstd\">AQAAAAIAAAADAAAABAAAAA==</data>")},
        {"unknown encoding", smallMap("<data encoding=\"hex\">00</data>")},
        {"no data", smallMap("")},
        {"chunks", smallMap("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\">1,2,3,4</chunk></data>")},
        {"no firstgid", "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset tilewidth=\"8\" "
                        "tileheight=\"8\"/></map>"},
        {"tile without id", "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
                            "tilewidth=\"8\" tileheight=\"8\"><tile/></tileset></map>"},
    };
    // The label is printed on failure because the loop gives every case the same source line.
    for (const auto& c : cases) EXPECT_FALSE(parses(c.text)) << c.what;
}

TEST(Tmx, BoundsWhatHostileMapsMayAllocate) {
    // A zlib bomb: a small stream that inflates to 8 MB for a layer of 16 bytes.
    eng::TileMapInfo map;
    std::string error;
    EXPECT_FALSE(eng::loadTmxFile(kDir + "bomb.tmx", map, error));
    // Layers that are each allowed but too many cells together.
    std::string layers;
    // One layer has 2048 * 2048 = 4194304 cells and sides below the 4096 limit; three together
    // make 12582912.
    for (int i = 0; i < 3; ++i) layers += "<layer name=\"l\" width=\"2048\" height=\"2048\"><data/></layer>";
    EXPECT_FALSE(parses("<map width=\"2048\" height=\"2048\" tilewidth=\"8\" tileheight=\"8\">" + layers + "</map>",
                        &error));
    // Group layers nested without end.
    std::string nested;
    // Opening and closing tags balance at 20 each, so the XML is well formed and only the nesting
    // depth is left to object to.
    for (int i = 0; i < 20; ++i) nested += "<group>";
    for (int i = 0; i < 20; ++i) nested += "</group>";
    EXPECT_FALSE(parses("<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">" + nested + "</map>", &error));
    EXPECT_NE(error.find("deep"), std::string::npos);
}

// Layers inside a group land in the same flat list as top-level ones, in document order, and are
// found by name alone.
TEST(Tmx, ReadsLayersInsideGroups) {
    eng::TileMapInfo map;
    std::string error;
    const std::string text = "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
                             "<layer name=\"a\"><data encoding=\"csv\">1</data></layer>"
                             "<group name=\"g\"><layer name=\"b\"><data encoding=\"csv\">2</data></layer></group></map>";
    ASSERT_TRUE(eng::parseTmx(text.data(), text.size(), nullptr, map, error)) << error;
    ASSERT_EQ(map.layers.size(), 2u);
    EXPECT_EQ(map.layerNamed("b")->gids, std::vector<uint32_t>{2});
    EXPECT_EQ(map.layerNamed("b")->width, 1) << "a layer without a size takes the map's";
}

// A cell lives at row * width + column, so (3, 2) is 2 * 4 + 3 = 11. Column and row need separate
// range checks: (4, 0) would otherwise compute index 4 and return the 5 that belongs to (0, 1).
// Outside cells read as 0, just like empty ones, while clearTile tells them apart by returning
// false.
TEST(Tmx, LayerCellsByColumnAndRow) {
    eng::TileMapInfo map = loadOrFail("map_csv.tmx");
    eng::TileLayerInfo& layer = map.layers[0];
    EXPECT_EQ(layer.gidAt(0, 0), 1u);
    EXPECT_EQ(layer.gidAt(3, 0), 4u);
    EXPECT_EQ(layer.gidAt(0, 1), 5u);
    EXPECT_EQ(layer.gidAt(3, 2), 34u);
    EXPECT_EQ(layer.gidAt(4, 0), 0u);
    EXPECT_EQ(layer.gidAt(-1, 0), 0u);
    EXPECT_EQ(layer.gidAt(0, 3), 0u);
    EXPECT_TRUE(layer.clearTile(3, 2));
    EXPECT_EQ(layer.gidAt(3, 2), 0u);
    EXPECT_FALSE(layer.clearTile(0, 3));
}
