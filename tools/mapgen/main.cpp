// mapgen: turns the authored map sources (assets/source/maps/levelN.txt) into the TMX
// battle maps (assets/maps/levelN.tmx).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "MapSource.h"
#include "TileLegend.h"
#include "TmxWriter.h"

namespace fs = std::filesystem;

// Loads one source and writes its map, returning false after printing the reason with the source
// path. The target is opened only once the load has succeeded, because opening truncates it: a
// source that doesn't load leaves an earlier map in place.
static bool Convert(const TileLegend& legend, const fs::path& source, const fs::path& target) {
    MapSource map;
    std::string error;
    if (map.Load(source.string(), error)) {
        std::ofstream out(target);
        if (TmxWriter(legend, map).Write(out, error)) return true;
    }
    std::cerr << "mapgen: " << source.string() << ": " << error << "\n";
    return false;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mapgen SOURCE_DIR OUTPUT_DIR  (SOURCE_DIR holds tiles.txt and maps/)\n";
        return 2;
    }
    const fs::path sourceDir = argv[1], outDir = argv[2];
    TileLegend legend;
    if (!legend.Load((sourceDir / "tiles.txt").string())) {
        std::cerr << "mapgen: cannot read the tile legend\n";
        return 1;
    }
    fs::create_directories(outDir);
    int failures = 0;
    for (const auto& entry : fs::directory_iterator(sourceDir / "maps")) {
        if (entry.path().extension() != ".txt") continue;
        // Only the extension changes, so maps/level3.txt becomes level3.tmx in the output
        // directory.
        fs::path target = outDir / entry.path().filename().replace_extension(".tmx");
        // A failed map is counted and the loop goes on, so one run reports each bad source; a
        // single failure still makes the exit code 1.
        if (!Convert(legend, entry.path(), target)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
